// The speech-text reader: speech text into native text per equation, as a
// speech paste runs it. The inputs are the speech texts the converter writes
// for every render-corpus equation (all end clauses); items are equations. A
// long generated sentence shows how a read grows.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/export_corpus.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "core/model/ceqn.h"
#include "core/native/native_document_io.h"

namespace {

const std::vector<std::string>& corpus_speech() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> out;
    SpeechExportSettings options;
    options.MathSpeechAllEndClause = 1;
    for (const corpus_equation& e : load_render_corpus()) {
      ceqn doc;
      std::string speech, native;
      if (!read_native_document(doc, e.text)) continue;
      if (!convert_vqf_to_speech(write_native_document(doc), speech, options)) continue;
      if (convert_speech_to_vqf(speech, native, ImportSettings{})) out.push_back(speech);
    }
    require_corpus(out.size(), "the speech text of the render corpus");
    return out;
  }();
  return texts;
}

void BM_SpeechToNative(benchmark::State& state) {
  const auto& texts = corpus_speech();
  std::string native;
  for (auto _ : state) {
    for (const std::string& text : texts) {
      benchmark::DoNotOptimize(convert_speech_to_vqf(text, native, ImportSettings{}));
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * texts.size()));
  state.counters["equations"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_SpeechToNative);

// One sentence of n terms "fraction x sub k end sub over k plus 1 end fraction plus"; items are terms.
void BM_SpeechToNativeLongSentence(benchmark::State& state) {
  std::string speech;
  for (int64_t k = 0; k < state.range(0); ++k) speech += "fraction x sub k end sub over k plus 1 end fraction plus ";
  speech += "y";
  std::string native;
  for (auto _ : state) benchmark::DoNotOptimize(convert_speech_to_vqf(speech, native, ImportSettings{}));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SpeechToNativeLongSentence)->RangeMultiplier(4)->Range(16, 1024);

}  // namespace
