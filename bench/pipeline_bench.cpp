// The whole pipeline over the render corpus (real fonts): reading the native
// text, a full layout, drawing on a cairo image, writing the text again, and
// all four in a row. Each iteration runs every equation of the corpus once;
// "per_equation" is the time of one equation.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/export_corpus.h"
#include "core/model/ceq.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "platform/dc/cairo_dc.h"

namespace {

constexpr int32_t k_margin = 8;

const std::vector<corpus_equation>& corpus() {
  static const std::vector<corpus_equation> c = load_render_corpus();
  return c;
}

// Draws the laid-out equation as the render tool does: on an image of its
// box and ink, the plain walk without reuse.
void draw(ceqn_editor& doc) {
  const ceq* root = doc.root;
  const myrect& b = root->box;
  const myrect& e = root->extent;
  const int32_t left = std::min(b.left, b.left + e.left), top = std::min(b.top, b.top + e.top);
  const int32_t width = std::max(b.right, b.left + e.right) - left + 2 * k_margin;
  const int32_t height = std::max(b.bottom, b.top + e.bottom) - top + 2 * k_margin;
  vq::platform::cairo_dc dc(std::clamp(width, 1, 20000), std::clamp(height, 1, 20000));
  dc.set_bk_mode(vq::platform::background_mode::transparent);
  ceqn_draw renderer;
  renderer.set_editor(&doc);
  renderer.draw_node_plain(dc, doc.root, {k_margin - left, k_margin - top},
                           myrect(-width, -height, 2 * width, 2 * height));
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
    for (auto& doc : docs) draw(*doc);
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
      draw(doc);
      std::string text = write_native_document(doc);
      benchmark::DoNotOptimize(text.data());
    }
  }
  report(state, corpus().size());
}
BENCHMARK(pipeline_all_four)->Unit(benchmark::kMicrosecond);

}  // namespace
