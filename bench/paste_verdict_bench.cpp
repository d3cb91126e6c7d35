// A text that File Open refuses, pasted: Edit > Paste must come to the same
// verdict no slower than File Open comes to it for a text file of it. The
// text is "x+" and n KB of characters no conversion table maps (from
// U+20000): a text that is no LaTeX is AsciiMath, which refuses it at once
// ("Not an ascii math data."). Compare paste_refuses_unmapped_text/n with
// open_refuses_unmapped_file/n; both roads ask first whether the text is LaTeX.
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

void paste_refuses_unmapped_text(benchmark::State& state) {
  first_editor_setup().done = true;
  install_editor_conversion_hooks();
  install_importer_hooks();
  const vq::platform::scoped_quiet_notifier quiet;
  const std::string text = unmapped_text(state.range(0));
  auto& board = vq::platform::set_clipboard(std::make_unique<vq::platform::memory_clipboard>());
  board.set_text(vq::platform::clipboard_format::unicode_text, text);
  ceqn_editor ed;
  for (auto _ : state) {
    if (ed.paste_clipboard()) state.SkipWithError("the paste was not refused");
  }
  vq::platform::reset_clipboard();
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(paste_refuses_unmapped_text)->Arg(1)->Arg(16)->Arg(96)->Unit(benchmark::kMillisecond);

void open_refuses_unmapped_file(benchmark::State& state) {
  first_editor_setup().done = true;
  const vq::platform::scoped_quiet_notifier quiet;
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("vq_bench_unmapped_" + std::to_string(state.range(0)) + ".txt");
  const std::string text = unmapped_text(state.range(0));
  std::ofstream(path, std::ios::binary) << text;
  CVelmorantDoc doc;
  for (auto _ : state) {
    const open_outcome got = run_open_chain(doc, path.string(), open_table_chain(path.string()));
    if (got.loaded) state.SkipWithError("the file was not refused");
  }
  std::filesystem::remove(path);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(open_refuses_unmapped_file)->Arg(1)->Arg(16)->Arg(96)->Unit(benchmark::kMillisecond);

}  // namespace
