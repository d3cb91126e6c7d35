// A text pasted must come to the verdict File Open comes to for a file of it,
// no slower. Two texts, n KB each after "x+":
// - broken UTF-8 (the bytes of a damaged ".amath" file): no text of any form,
//   refused by AsciiMath on both roads ("Not an ascii math data.");
// - characters no conversion table maps (from U+20000): AsciiMath never reads
//   them, so they paste as a ".tex" file of them opens, shown as "?".
// Compare each paste_ row with the open_ row of the same text.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/core/document/CVelmorantDoc.h"
#include "app/core/io/open_dispatch.h"
#include "convert/tree/entry/editor_conversion_hooks.h"
#include "editor/ceqn_editor.h"
#include "editor/first_editor_setup.h"
#include "import/import_hooks.h"
#include "platform/clipboard/clipboard.h"
#include "platform/clipboard/clipboard_formats.h"
#include "platform/clipboard/memory_clipboard.h"
#include "platform/codepage.h"
#include "platform/notifier.h"

namespace {

std::string unmapped_text(int64_t kilobytes) {
  std::string text = "x+";
  for (char32_t c = 0x20000; static_cast<int64_t>(text.size()) < kilobytes * 1024; ++c) {
    vq::platform::append_utf8(text, c);
  }
  return text;
}

// Overlong forms, surrogates and bytes past U+10FFFF, as a damaged file holds them.
std::string broken_text(int64_t kilobytes) {
  static constexpr char k_broken[] = "\xC0\xAF\xE0\x80\xAF\xED\xA0\x80\xF8\x88\x80\x80\x80\xFE\xFF\xF4\x90\x80\x80";
  std::string text = "x+";
  while (static_cast<int64_t>(text.size()) < kilobytes * 1024) text += k_broken;
  return text;
}

void paste_text(benchmark::State& state, const std::string& text, bool inserts) {
  first_editor_setup().done = true;
  install_editor_conversion_hooks();
  install_importer_hooks();
  const vq::platform::scoped_quiet_notifier quiet;
  auto& board = vq::platform::set_clipboard(std::make_unique<vq::platform::memory_clipboard>());
  board.set_text(vq::platform::clipboard_format::unicode_text, text);
  for (auto _ : state) {
    state.PauseTiming();
    auto ed = std::make_unique<ceqn_editor>();
    state.ResumeTiming();
    if (ed->paste_clipboard() != inserts) state.SkipWithError(inserts ? "nothing was pasted" : "the paste was not refused");
    state.PauseTiming();
    ed.reset();
    state.ResumeTiming();
  }
  vq::platform::reset_clipboard();
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void open_file(benchmark::State& state, const std::string& text, const std::string& name, bool opens) {
  first_editor_setup().done = true;
  const vq::platform::scoped_quiet_notifier quiet;
  const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
  std::ofstream(path, std::ios::binary) << text;
  for (auto _ : state) {
    state.PauseTiming();
    auto doc = std::make_unique<CVelmorantDoc>();
    state.ResumeTiming();
    const open_outcome got = run_open_chain(*doc, path.string(), open_table_chain(path.string()));
    if (got.loaded != opens) state.SkipWithError(opens ? "the file did not open" : "the file was not refused");
    state.PauseTiming();
    doc.reset();
    state.ResumeTiming();
  }
  std::filesystem::remove(path);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void paste_refuses_broken_text(benchmark::State& state) { paste_text(state, broken_text(state.range(0)), false); }
BENCHMARK(paste_refuses_broken_text)->Arg(1)->Arg(16)->Arg(96)->Unit(benchmark::kMillisecond);

void open_refuses_broken_file(benchmark::State& state) {
  open_file(state, broken_text(state.range(0)), "vq_bench_broken_" + std::to_string(state.range(0)) + ".amath", false);
}
BENCHMARK(open_refuses_broken_file)->Arg(1)->Arg(16)->Arg(96)->Unit(benchmark::kMillisecond);

void paste_reads_unmapped_text(benchmark::State& state) { paste_text(state, unmapped_text(state.range(0)), true); }
BENCHMARK(paste_reads_unmapped_text)->Arg(1)->Arg(16)->Arg(96)->Unit(benchmark::kMillisecond);

void open_reads_unmapped_file(benchmark::State& state) {
  open_file(state, unmapped_text(state.range(0)), "vq_bench_unmapped_" + std::to_string(state.range(0)) + ".tex", true);
}
BENCHMARK(open_reads_unmapped_file)->Arg(1)->Arg(16)->Arg(96)->Unit(benchmark::kMillisecond);

}  // namespace
