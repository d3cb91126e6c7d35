// Word import in batch: the real-world Word documents (made by pandoc and
// LibreOffice) converted to native files by the batch converter, as the batch
// dialog runs them. Items are equations, so the time per equation is one over
// the items rate. The importer alone (equations taken out of the documents,
// without the converter's writing) is measured too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "batch/convert/CBatchConverter.h"
#include "batch/convert/batch_workers.h"
#include "bench/export_corpus.h"
#include "import/word/word_equation_import.h"
#include "import/word/word_import_log.h"

namespace {

namespace fs = std::filesystem;

fs::path word_corpus_dir() {
  if (const char* env = std::getenv("VQ_BENCH_WORD_DATA"); env && *env) return env;
  return fs::path(VQ_SOURCE_DIR) / "tests" / "data" / "realworld" / "word";
}

const std::vector<std::string>& word_documents() {
  static const std::vector<std::string> files = [] {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(word_corpus_dir(), ec), end; !ec && it != end; it.increment(ec)) {
      const std::string ext = it->path().extension().string();
      if (ext == ".doc" || ext == ".docx") out.push_back(it->path().string());
    }
    std::sort(out.begin(), out.end());
    require_corpus(out.size(), "the Word documents of the real-world corpus");
    return out;
  }();
  return files;
}

fs::path scratch_folder(const char* name) {
  const fs::path p = fs::temp_directory_path() / ("vq_bench_" + std::to_string(::getpid())) / name;
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

// Every equation of every document taken out as a file of its own.
void BM_WordImport(benchmark::State& state) {
  const fs::path out = scratch_folder("word_import");
  int64_t equations = 0;
  for (auto _ : state) {
    for (const std::string& doc : word_documents()) {
      word_import_log log(true);
      std::vector<std::string> files;
      word_equation_import(doc, out.string(), (out / "images").string(), "eq", false, true, 1, 0, "", &log, &files);
      equations += static_cast<int64_t>(files.size());
      for (const std::string& f : files) fs::remove(f);
    }
  }
  state.SetItemsProcessed(equations);
  fs::remove_all(out.parent_path());
}
BENCHMARK(BM_WordImport)->Unit(benchmark::kMillisecond);

// The batch converter over all the documents, log on, outputs replaced;
// `workers` worker processes (1: one file after another, as before).
void batch_word_to_native(benchmark::State& state, int32_t workers) {
  const fs::path out = scratch_folder("batch");
  int64_t equations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(out);
    fs::create_directories(out);
    state.ResumeTiming();
    batch_settings s;
    s.output_folder = out.string();
    s.target = target_native;
    s.log_on = 1;
    s.log_file_path = out / "batch.log";
    // A .doc and a .docx of one name would otherwise write the same outputs:
    // the second one's would all fail as existing files.
    s.naming_mode = 1;
    s.name_template = "{DOCNAME}-{#}";
    {
      CBatchConverter engine(s);
      convert_batch_files(engine, word_documents(), true, workers);
    }
    state.PauseTiming();
    for (fs::directory_iterator it(out), end; it != end; ++it) equations += it->path().extension() == ".vqf";
    state.ResumeTiming();
  }
  state.SetItemsProcessed(equations);
  fs::remove_all(out.parent_path());
}

void BM_BatchWordToNative(benchmark::State& state) { batch_word_to_native(state, 1); }
BENCHMARK(BM_BatchWordToNative)->Unit(benchmark::kMillisecond);

// The same run on every core (VQ_BENCH_WORKERS workers when set).
void BM_BatchWordToNativeAllCores(benchmark::State& state) {
  const char* env = std::getenv("VQ_BENCH_WORKERS");
  batch_word_to_native(state, env && *env ? std::atoi(env) : batch_worker_count(SIZE_MAX));
}
BENCHMARK(BM_BatchWordToNativeAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
