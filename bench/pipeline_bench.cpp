// The whole pipeline over the render corpus (real fonts): reading the native
// text, a full layout, drawing on a cairo image, writing the text again, and
// all four in a row. Each iteration runs every equation of the corpus once;
// "per_equation" is the time of one equation.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/bench_draw.h"
#include "bench/export_corpus.h"
#include "core/model/ceq.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"

namespace {

const std::vector<corpus_equation>& corpus() {
  static const std::vector<corpus_equation> c = load_render_corpus();
  return c;
}

// The corpus read and laid out once, for the stages that start from there.
std::vector<std::unique_ptr<ceqn_editor>> laid_out_corpus() {
  std::vector<std::unique_ptr<ceqn_editor>> docs;
  for (const corpus_equation& eq : corpus()) {
    auto doc = std::make_unique<ceqn_editor>();
    if (!read_native_document(*doc, eq.text)) continue;
    doc->relayout_full(doc->root);
    docs.push_back(std::move(doc));
  }
  return docs;
}

void report(benchmark::State& state, size_t equations) {
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * equations));
  state.counters["per_equation"] = benchmark::Counter(
      static_cast<double>(equations), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void pipeline_read(benchmark::State& state) {
  for (auto _ : state) {
    for (const corpus_equation& eq : corpus()) {
      ceqn_editor doc;
      if (!read_native_document(doc, eq.text)) state.SkipWithError(eq.name.c_str());
      benchmark::DoNotOptimize(doc.root);
    }
  }
  report(state, corpus().size());
}
BENCHMARK(pipeline_read)->Unit(benchmark::kMicrosecond);

void pipeline_layout(benchmark::State& state) {
  auto docs = laid_out_corpus();
  for (auto _ : state)
    for (auto& doc : docs) doc->relayout_full(doc->root);
  report(state, docs.size());
}
BENCHMARK(pipeline_layout)->Unit(benchmark::kMicrosecond);

void pipeline_draw(benchmark::State& state) {
  auto docs = laid_out_corpus();
  for (auto _ : state)
    for (auto& doc : docs) draw_laid_out(*doc);
  report(state, docs.size());
}
BENCHMARK(pipeline_draw)->Unit(benchmark::kMicrosecond);

void pipeline_write(benchmark::State& state) {
  auto docs = laid_out_corpus();
  for (auto _ : state) {
    for (auto& doc : docs) {
      std::string text = write_native_document(*doc);
      benchmark::DoNotOptimize(text.data());
    }
  }
  report(state, docs.size());
}
BENCHMARK(pipeline_write)->Unit(benchmark::kMicrosecond);

void pipeline_all_four(benchmark::State& state) {
  for (auto _ : state) {
    for (const corpus_equation& eq : corpus()) {
      ceqn_editor doc;
      if (!read_native_document(doc, eq.text)) state.SkipWithError(eq.name.c_str());
      doc.relayout_full(doc.root);
      draw_laid_out(doc);
      std::string text = write_native_document(doc);
      benchmark::DoNotOptimize(text.data());
    }
  }
  report(state, corpus().size());
}
BENCHMARK(pipeline_all_four)->Unit(benchmark::kMicrosecond);

}  // namespace
