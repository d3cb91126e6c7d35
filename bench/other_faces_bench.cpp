// Equations of characters their faces lack, on the user's roads: File Open of
// a MathML file (reading, the native text, the layout) with the font service's
// caches empty, as in a new window of the program; Save Copy As SVG and EPS of
// the opened document; and the batch's conversion of the file to native text,
// as a Convert worker does it. The files: 24,000 distinct characters no face
// holds; 4,500 of them five times; 4,581 characters faces of the machine hold
// in four styles (tests/data/open); 100,000 no face holds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/core/document/CVelmorantDoc.h"
#include "app/core/io/file_bytes.h"
#include "batch/convert/CBatchConverter.h"
#include "core/services/user_settings.h"
#include "platform/codepage.h"
#include "platform/fonts/font_service.h"
#include "platform/memory_profile_store.h"
#include "platform/notifier.h"
#include "platform/paths.h"

namespace {

namespace fs = std::filesystem;

std::string ideographs(int distinct, int times) {
  std::string text = "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mtext>";
  for (int round = 0; round < times; ++round)
    for (int k = 0; k < distinct; ++k) vq::platform::append_utf8(text, static_cast<char32_t>(0x20000 + k));
  return text + "</mtext></math>";
}

// The files, written once (the first two as the reproducers hold them, in
// UTF-8); a quiet set-up with no profile file, no font report and no message
// boxes.
struct bench_files {
  bench_files() {
    vq::platform::set_profile(std::make_unique<vq::platform::memory_profile_store>());
    get_user_settings().CheckMissingFont = 0;
    fs::create_directories(folder);
    replace_file_atomically(no_face, ideographs(24000, 1));
    replace_file_atomically(no_face_five_times, ideographs(4500, 5));
    replace_file_atomically(no_face_100000, ideographs(100000, 1));
  }
  vq::platform::scoped_quiet_notifier quiet;  // the messages are made, not shown
  fs::path folder = vq::platform::temp_dir() / "vq_other_faces_bench";
  fs::path no_face = folder / "characters-no-face-holds-24000.mml";
  fs::path no_face_five_times = folder / "characters-no-face-holds-4500-five-times.mml";
  fs::path no_face_100000 = folder / "characters-no-face-holds-100000.mml";
  fs::path other_faces =
      fs::path(VQ_SOURCE_DIR) / "tests" / "data" / "open" / "characters-of-other-faces-4581-in-four-styles.mml";
};

bench_files& files() {
  static bench_files f;
  return f;
}

const fs::path& file_of(int64_t which) {
  bench_files& f = files();
  switch (which) {
    case 0: return f.no_face;
    case 1: return f.no_face_five_times;
    case 3: return f.no_face_100000;
    default: return f.other_faces;
  }
}

// A font service with its configuration read and nothing asked of it yet.
void fresh_font_service() {
  vq::platform::reset_font_service();
  vq::platform::font_service().create_font({"Liberation Serif", 12});
}

void BM_OpenCharactersOfOtherFaces(benchmark::State& state) {
  const fs::path& file = file_of(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    fresh_font_service();
    state.ResumeTiming();
    CVelmorantDoc doc;
    if (!doc.OnOpenDocument(file.string())) state.SkipWithError("open failed");
  }
}
BENCHMARK(BM_OpenCharactersOfOtherFaces)
    ->ArgName("file")
    ->Arg(0)  // 24,000 no face holds
    ->Arg(1)  // 4,500 no face holds, five times
    ->Arg(2)  // 4,581 other faces hold, four styles
    ->Arg(3)  // 100,000 no face holds
    ->Unit(benchmark::kMillisecond);

void BM_SaveCopyOfCharactersOfOtherFaces(benchmark::State& state) {
  const fs::path& file = file_of(state.range(0));
  const std::int32_t filter = static_cast<std::int32_t>(state.range(1));
  fresh_font_service();
  CVelmorantDoc doc;
  if (!doc.OnOpenDocument(file.string())) {
    state.SkipWithError("open failed");
    return;
  }
  const fs::path target = files().folder / "copy";
  for (auto _ : state) {
    if (!doc.SaveCopyAs(target.string(), filter)) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveCopyOfCharactersOfOtherFaces)
    ->ArgNames({"file", "filter"})
    ->ArgsProduct({{0, 2}, {9, 3}})  // SVG, EPS
    ->Unit(benchmark::kMillisecond);

void BM_ConvertCharactersOfOtherFaces(benchmark::State& state) {
  const fs::path& file = file_of(state.range(0));
  const fs::path out = files().folder / "out";
  for (auto _ : state) {
    state.PauseTiming();
    // A run into a folder that holds the output already would refuse it.
    fs::remove_all(out);
    fs::create_directories(out);
    fresh_font_service();
    state.ResumeTiming();
    batch_settings s;
    s.output_folder = out.string();
    s.target = target_native;
    CBatchConverter engine(s);
    if (!engine.ConvertFile(file.string())) state.SkipWithError("convert failed");
  }
}
BENCHMARK(BM_ConvertCharactersOfOtherFaces)->ArgName("file")->Arg(0)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
