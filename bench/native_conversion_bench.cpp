// The native-text readers with their outputs: the editor's native text of
// every render-corpus equation to MathML and to LaTeX, through the entry
// points as the exports call them. Items are equations, so the time per
// equation is one over the items rate.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/export_corpus.h"
#include "convert/native/CMlVqf.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "core/armour/armoured_text.h"
#include "core/model/ceqn.h"
#include "core/native/native_document_io.h"

namespace {

// The corpus files carry no settings; the editor's own text of each is what
// its exports hand to the converter.
const std::vector<std::string>& editor_texts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> out;
    for (const corpus_equation& e : load_render_corpus()) {
      ceqn doc;
      if (read_native_document(doc, e.text)) out.push_back(write_native_document(doc));
    }
    require_corpus(out.size(), "the editor texts of the render corpus");
    return out;
  }();
  return texts;
}

void BM_NativeToMathML(benchmark::State& state) {
  const auto& texts = editor_texts();
  MathMLExportSettings options;
  std::string out;
  for (auto _ : state) {
    for (const std::string& text : texts) {
      benchmark::DoNotOptimize(convert_vqf_to_mathml(text, out, options, "", "", ""));
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(BM_NativeToMathML);

void BM_NativeToLatex(benchmark::State& state) {
  const auto& texts = editor_texts();
  LatexExportSettings options;
  options.LatexKind = 1;
  std::string out;
  for (auto _ : state) {
    for (const std::string& text : texts) {
      benchmark::DoNotOptimize(convert_vqf_to_latex(text, out, options, "", "", ""));
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(BM_NativeToLatex);

// The reading alone (the LaTeX reader), without an output.
void BM_NativeReadOnly(benchmark::State& state) {
  const auto& texts = editor_texts();
  for (auto _ : state) {
    for (const std::string& text : texts) {
      CMlVqfLtx reader(LatexExportSettings{}, "", "", "");
      benchmark::DoNotOptimize(reader.ReadVqf(text));
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(BM_NativeReadOnly);

// The annotation a MathML or LaTeX export carries: each text packed and
// armoured. The texts share their head, as one document's equations do.
void BM_NativeAnnotation(benchmark::State& state) {
  const auto& texts = editor_texts();
  std::string out;
  for (auto _ : state) {
    for (const std::string& text : texts) benchmark::DoNotOptimize(armour_native_text(text, out));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(BM_NativeAnnotation);

}  // namespace
