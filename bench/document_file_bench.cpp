// Opening and saving a native document of about 2,000 nodes through the document:
// reading the file, parsing, laying out; writing the text and replacing the file.
// Throughput is reported in bytes of the native file per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/core/document/CVelmorantDoc.h"
#include "app/core/io/file_bytes.h"
#include "core/model/ceq.h"
#include "core/native/native_document_io.h"
#include "core/services/user_settings.h"
#include "platform/memory_profile_store.h"
#include "platform/paths.h"

namespace {

namespace fs = std::filesystem;

// A multi-line box of `lines` lines of 25 nodes each (characters, a template, a
// space, an accent, a symbol).
std::string document_text(int lines) {
  std::string content = "\\M(3,0){";
  for (int i = 0; i < lines; ++i) {
    content += "\\B{\\C(abc)\\C[,,,,,,,,3,](x)&\\S(57)\\u(8364)#\\C(\\(1\\,2\\))";
    content += "\\A(2,2){\\C(y)}\\SP(1)\\C(=)\\C(" + std::to_string(1000 + i) + ")}";
  }
  content += "}";
  ceqn doc;
  std::string header = write_native_document(doc);
  return header.substr(0, header.find("\\CONTENT")) + "\\CONTENT\r{\r" + content + "\r}\r";
}

std::int64_t count_nodes(const ceq* n) {
  std::int64_t count = 0;
  for (; n != nullptr; n = n->next) count += 1 + count_nodes(n->child);
  return count;
}

// A quiet, file-free set-up: no profile file, no font report.
struct bench_setup {
  bench_setup() {
    vq::platform::set_profile(std::make_unique<vq::platform::memory_profile_store>());
    get_user_settings().CheckMissingFont = 0;
    folder = vq::platform::temp_dir() / "vq_document_bench";
    fs::create_directories(folder);
    file = folder / "bench.vqf";
    text = document_text(95);
    replace_file_atomically(file, text);
  }
  fs::path folder;
  fs::path file;
  std::string text;
};

bench_setup& setup() {
  static bench_setup s;
  return s;
}

void BM_OpenNativeDocument(benchmark::State& state) {
  bench_setup& s = setup();
  std::int64_t nodes = 0;
  for (auto _ : state) {
    CVelmorantDoc doc;
    if (!doc.OnOpenDocument(s.file.string())) state.SkipWithError("open failed");
    nodes = count_nodes(doc.root);
  }
  state.counters["nodes"] = double(nodes);
  state.SetBytesProcessed(state.iterations() * std::int64_t(s.text.size()));
}
BENCHMARK(BM_OpenNativeDocument)->Unit(benchmark::kMillisecond);

void BM_SaveNativeDocument(benchmark::State& state) {
  bench_setup& s = setup();
  CVelmorantDoc doc;
  if (!doc.OnOpenDocument(s.file.string())) {
    state.SkipWithError("open failed");
    return;
  }
  const fs::path target = s.folder / "saved.vqf";
  for (auto _ : state) {
    if (!doc.DoSave(target.string(), true)) state.SkipWithError("save failed");
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t(fs::file_size(target)));
}
BENCHMARK(BM_SaveNativeDocument)->Unit(benchmark::kMillisecond);

}  // namespace
