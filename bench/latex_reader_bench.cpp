// The LaTeX reader: LaTeX into native text per equation, as a LaTeX paste
// runs it. The inputs are the LaTeX that the converter writes for every
// render-corpus equation; items are equations, so the time per equation is one
// over the items rate. A long generated formula shows how a read grows.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/export_corpus.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "core/model/ceqn.h"
#include "core/native/native_document_io.h"

namespace {

// The LaTeX written for each corpus equation that the reader takes back.
const std::vector<std::string>& corpus_latex() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> out;
    LatexExportSettings options;
    options.LatexKind = 1;
    for (const corpus_equation& e : load_render_corpus()) {
      ceqn doc;
      std::string latex, native, tex;
      uint8_t flag = 0;
      if (!read_native_document(doc, e.text)) continue;
      if (!convert_vqf_to_latex(write_native_document(doc), latex, options, "", "", "")) continue;
      if (convert_latex_to_vqf(latex, native, ImportSettings{}, flag, tex)) out.push_back(latex);
    }
    require_corpus(out.size(), "the LaTeX of the render corpus");
    return out;
  }();
  return texts;
}

void BM_LatexToNative(benchmark::State& state) {
  const auto& texts = corpus_latex();
  std::string native, tex;
  uint8_t flag = 0;
  for (auto _ : state) {
    for (const std::string& text : texts) {
      benchmark::DoNotOptimize(convert_latex_to_vqf(text, native, ImportSettings{}, flag, tex));
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * texts.size()));
  state.counters["equations"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_LatexToNative);

// One equation of n terms "\frac{x_{k}}{k+1}+" ...; items are terms.
void BM_LatexToNativeLongRow(benchmark::State& state) {
  std::string latex = "$";
  for (int64_t k = 0; k < state.range(0); ++k) latex += "\\frac{x_{" + std::to_string(k) + "}}{k+1}+";
  latex += "y$";
  std::string native, tex;
  uint8_t flag = 0;
  for (auto _ : state) benchmark::DoNotOptimize(convert_latex_to_vqf(latex, native, ImportSettings{}, flag, tex));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LatexToNativeLongRow)->RangeMultiplier(4)->Range(16, 1024);

}  // namespace
