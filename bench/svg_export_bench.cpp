// SVG export of each equation of the render corpus: the layout at the export
// zoom, the drawing, the embedded font subsets (copied from the fonts parsed
// on their first use) and the written text. With fonts embedded and without,
// to show what the subsets cost.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/export_corpus.h"
#include "core/armour/armoured_text.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "export/svg/svg_writer.h"

namespace {

void svg_export(benchmark::State& state, const corpus_equation& eq, bool embed) {
  ceqn_editor doc;
  if (!read_native_document(doc, eq.text)) {
    state.SkipWithError("not a native text");
    return;
  }
  std::string carrier;
  armour_native_text(write_native_document(doc), carrier);
  svg_options options;
  options.embed_fonts = embed;
  size_t bytes = 0;
  for (auto _ : state) {
    std::string svg;
    if (!export_svg(&doc, carrier, svg, options)) state.SkipWithError("export failed");
    bytes += svg.size();
    benchmark::DoNotOptimize(svg);
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

const bool registered = [] {
  static const std::vector<corpus_equation> corpus = load_render_corpus();
  for (const corpus_equation& eq : corpus) {
    benchmark::RegisterBenchmark(("svg_export/" + eq.name).c_str(),
                                 [&eq](benchmark::State& s) { svg_export(s, eq, true); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("svg_export_no_fonts/" + eq.name).c_str(),
                                 [&eq](benchmark::State& s) { svg_export(s, eq, false); })
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
