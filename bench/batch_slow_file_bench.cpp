// A batch run whose first file keeps its worker busy: 300 equations of the
// render corpus to SVG, as the batch dialog runs them (the run chooses its
// workers), the first of them held on a core for three seconds before it
// converts (a file slow to read, whatever makes it so). others_done_ms is the
// time from the run's start until the last output of the 299 others was
// written; run_ms the whole run; workers_per_run the workers it started. Rows /held_bound_ms:1000 run as the editor
// does, another worker starting once the first was a second on its file;
// rows /held_bound_ms:0 never start one for a held worker, as runs did before:
// the others then wait for the slow file.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "batch/convert/CBatchConverter.h"
#include "batch/convert/batch_worker_pool.h"
#include "batch/convert/batch_workers.h"
#include "bench/export_corpus.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t k_files = 300;
constexpr auto k_slow_file_busy = std::chrono::seconds(3);

// The first file of a run spins on its core before it converts.
void spin_at_the_first_file(size_t index, const std::string&) {
  if (index != 0) return;
  const auto until = std::chrono::steady_clock::now() + k_slow_file_busy;
  volatile uint64_t n = 0;
  while (std::chrono::steady_clock::now() < until) n = n + 1;
}
[[maybe_unused]] const bool hook_registered =
    register_batch_worker_test_hook("spin at the first file", spin_at_the_first_file);

fs::path scratch() {
  static const fs::path dir = [] {
    const fs::path p = fs::temp_directory_path() / ("vq_bench_slow_file_" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p / "in");
    return p;
  }();
  return dir;
}

const std::vector<std::string>& source_files() {
  static const std::vector<std::string> files = [] {
    const std::vector<corpus_equation> corpus = load_render_corpus();
    std::vector<std::string> out;
    for (size_t i = 0; i < k_files; ++i) {
      const fs::path file = scratch() / "in" / ("eq" + std::to_string(1000 + i) + ".vqf");
      std::ofstream(file, std::ios::binary) << corpus[i % corpus.size()].text;
      out.push_back(file.string());
    }
    return out;
  }();
  return files;
}

double wall_ms() {
  timespec t{};
  ::clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// When the last output but the first file's was written (wall clock, ms).
double others_written_ms(const fs::path& out) {
  double last = 0;
  for (const auto& entry : fs::directory_iterator(out)) {
    if (entry.path().extension() != ".svg" || entry.path().stem() == "eq1000") continue;
    struct stat st{};
    if (::stat(entry.path().c_str(), &st) != 0) continue;
    last = std::max(last,
                    static_cast<double>(st.st_mtim.tv_sec) * 1e3 + static_cast<double>(st.st_mtim.tv_nsec) / 1e6);
  }
  return last;
}

void BatchRunWithASlowFirstFile(benchmark::State& state) {
  const std::vector<std::string>& files = source_files();
  const fs::path out = scratch() / "out";
  batch_worker_pool pool(static_cast<size_t>(batch_worker_count(files.size())));
  if (state.range(0) > 0) pool.set_held_file_bound(std::chrono::milliseconds(state.range(0)));
  else pool.set_held_file_bound(std::chrono::hours(24));
  const scoped_batch_worker_test_hook slow("spin at the first file");
  std::vector<double> others, runs;
  int64_t outputs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(out);
    fs::create_directories(out);
    state.ResumeTiming();
    const double started = wall_ms();
    {
      batch_settings s;
      s.output_folder = out.string();
      s.target = target_svg;
      CBatchConverter engine(s);
      convert_batch_files(engine, files, false, 0, &pool);
      pool.clear();
    }
    runs.push_back(wall_ms() - started);
    state.PauseTiming();
    others.push_back(others_written_ms(out) - started);
    for (fs::directory_iterator it(out), end; it != end; ++it) outputs += it->path().extension() == ".svg";
    state.ResumeTiming();
  }
  state.SetItemsProcessed(outputs);
  state.counters["workers_per_run"] = benchmark::Counter(pool.workers_started(), benchmark::Counter::kAvgIterations);
  const auto median = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  if (!runs.empty()) {
    state.counters["others_done_ms"] = median(others);
    state.counters["run_ms"] = median(runs);
  }
}
BENCHMARK(BatchRunWithASlowFirstFile)
    ->ArgName("held_bound_ms")
    ->Arg(1000)
    ->Arg(0)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
