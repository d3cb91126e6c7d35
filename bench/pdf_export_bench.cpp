// PDF export of each equation of the render corpus: the EPS, its replay
// through libharu with the faces embedded, the file written and the data
// block appended.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/export_corpus.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "export/eps/eps_writer.h"
#include "export/pdf/cpdf_writer.h"
#include "platform/paths.h"

namespace {

void pdf_export(benchmark::State& state, const corpus_equation& eq) {
  ceqn_editor doc;
  if (!read_native_document(doc, eq.text)) {
    state.SkipWithError("not a native text");
    return;
  }
  eps_options options;
  options.warn = [](const std::string&) {};
  const std::filesystem::path out = vq::platform::temp_dir() / ("vq-bench-" + eq.name + ".pdf");
  for (auto _ : state) {
    std::string eps;
    std::string body;
    write_eps(&doc, eps, &body, options);
    cpdf_writer writer(std::move(eps), std::move(body));
    if (!writer.write_pdf(out)) state.SkipWithError(writer.error_text().c_str());
  }
  std::error_code ec;
  std::filesystem::remove(out, ec);
}

const bool registered = [] {
  static const std::vector<corpus_equation> corpus = load_render_corpus();
  for (const corpus_equation& eq : corpus) {
    benchmark::RegisterBenchmark(("pdf_export/" + eq.name).c_str(), pdf_export, eq)->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
