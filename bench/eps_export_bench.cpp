// EPS export of each equation of the render corpus (real fonts): the whole
// text with header, data block, procedures and body.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/export_corpus.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "export/eps/eps_writer.h"

namespace {

void eps_export(benchmark::State& state, const corpus_equation& eq) {
  ceqn_editor doc;
  if (!read_native_document(doc, eq.text)) {
    state.SkipWithError("not a native text");
    return;
  }
  eps_options options;
  options.warn = [](const std::string&) {};
  std::string eps;
  write_eps(&doc, eps, nullptr, options);  // font registry scan and caches outside the timing
  for (auto _ : state) {
    write_eps(&doc, eps, nullptr, options);
    benchmark::DoNotOptimize(eps.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * eps.size()));
}

const bool registered = [] {
  static const std::vector<corpus_equation> corpus = load_render_corpus();
  for (const corpus_equation& eq : corpus) {
    benchmark::RegisterBenchmark(("eps_export/" + eq.name).c_str(), eps_export, eq)->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
