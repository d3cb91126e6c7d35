// Batch conversion on one worker and on every core, side by side: 1,000 LaTeX
// files (the real-world corpus's equations, over again under new names) to
// SVG, and 20 Word documents of the real-world corpus to native files (also
// with a long document of 600 equations after them), each run as the batch
// dialog runs it (log on). Items are equations: the rate
// column is equations per second. The row /workers:1 converts one file after
// another in one worker process; /workers:N hands the files to N worker
// processes (N = the cores this process may run on, or VQ_BENCH_WORKERS),
// /workers:0 lets the run choose its workers as the batch dialog's run does,
// and /workers:-1 starts as many as the run chose before it timed them (one
// per 250 files, up to the cores), all at once. Rows /kept:0 start their
// workers in the run; rows /kept:1 take them from the run before, as the
// editor's second Convert run does. Rows /busy:1 run while a spinning process
// holds each core but two, as on a machine that other programs keep busy: a
// run's choice must be no slower than one worker there either.
// workers_per_run counts the workers a run started.
// The planning of a run (names, counters, which files may convert side by
// side) is measured alone for 250 to 16,000 files.
#include <benchmark/benchmark.h>
#include <zip.h>

#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "batch/convert/CBatchConverter.h"
#include "batch/convert/batch_worker_pool.h"
#include "batch/convert/batch_workers.h"
#include "bench/export_corpus.h"
#include "bench/process_costs.h"
#include "import/word/zip_member_reader.h"

namespace {

namespace fs = std::filesystem;

// The program's scratch folder, removed when the program ends (the LaTeX
// files and every run's outputs: thousands of files a run).
class scratch_folder {
 public:
  scratch_folder() : dir_(fs::temp_directory_path() / ("vq_bench_scaling_" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~scratch_folder() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  scratch_folder(const scratch_folder&) = delete;
  scratch_folder& operator=(const scratch_folder&) = delete;
  const fs::path& path() const { return dir_; }

 private:
  fs::path dir_;
};

const fs::path& scratch() {
  static const scratch_folder folder;
  return folder.path();
}

// The LaTeX of every equation of the real-world corpus, "$...$" or "$$...$$".
std::vector<std::string> corpus_latex() {
  std::ifstream in(fs::path(VQ_SOURCE_DIR) / "tests" / "data" / "realworld" / "equations.tsv", std::ios::binary);
  std::vector<std::string> out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream row(line);
    for (std::string f; std::getline(row, f, '\t');) fields.push_back(f);
    if (fields.size() < 4) continue;
    const std::string fence = fields[1] == "display" ? "$$" : "$";
    out.push_back(fence + fields[3] + fence);
  }
  require_corpus(out.size(), "the equations of the real-world corpus");
  return out;
}

// `count` LaTeX files, written once for the run of the benchmark program.
const std::vector<std::string>& latex_files(size_t count) {
  static std::vector<std::string> files;
  if (files.size() == count) return files;
  const std::vector<std::string> latex = corpus_latex();
  const fs::path dir = scratch() / ("latex" + std::to_string(count));
  fs::create_directories(dir);
  files.clear();
  for (size_t i = 0; i < count; ++i) {
    const fs::path file = dir / ("eq" + std::to_string(i) + ".tex");
    std::ofstream(file, std::ios::binary) << latex[i % latex.size()];
    files.push_back(file.string());
  }
  return files;
}

// The first `count` Word documents of the real-world corpus, by name.
std::vector<std::string> word_files(size_t count) {
  std::vector<std::string> out;
  std::error_code ec;
  const fs::path dir = fs::path(VQ_SOURCE_DIR) / "tests" / "data" / "realworld" / "word";
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string ext = it->path().extension().string();
    if (ext == ".doc" || ext == ".docx") out.push_back(it->path().string());
  }
  std::sort(out.begin(), out.end());
  require_corpus(out.size(), "the Word documents of the real-world corpus");
  out.resize(std::min(out.size(), count));
  return out;
}

// The first 20 Word documents and a long one after them: the body of the
// hand-written Office Math document (30 equations) twenty times over, 600
// equations. Alone it takes longer than all the others together; the workers
// that are done before it convert its equations.
const std::vector<std::string>& word_files_and_a_long_document() {
  static const std::vector<std::string> files = [] {
    std::vector<std::string> out = word_files(20);
    const fs::path source = fs::path(VQ_SOURCE_DIR) / "tests" / "data" / "realworld" / "word" /
                            "handwritten-officemath.docx";
    zip_package package(source.string());
    std::string document, relationships;
    if (!package.read("word/document.xml", document) ||
        !package.read("word/_rels/document.xml.rels", relationships))
      return std::vector<std::string>();
    const size_t body = document.find("<w:body>") + 8, end = document.rfind("</w:body>");
    if (body < 8 || end == std::string::npos || end < body) return std::vector<std::string>();
    std::string long_body;
    for (int i = 0; i < 20; ++i) long_body += document.substr(body, end - body);
    document.replace(body, end - body, long_body);
    const fs::path path = scratch() / "zz-long-document.docx";
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    if (zip == nullptr) return std::vector<std::string>();
    for (const auto& [name, bytes] :
         {std::pair<const char*, const std::string*>{"word/document.xml", &document},
          {"word/_rels/document.xml.rels", &relationships}}) {
      zip_fileinfo info{};
      zipOpenNewFileInZip(zip, name, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION);
      zipWriteInFileInZip(zip, bytes->data(), static_cast<unsigned>(bytes->size()));
      zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    out.push_back(path.string());
    return out;
  }();
  require_corpus(files.size(), "the long Word document made from the real-world corpus");
  return files;
}

int32_t all_workers() {
  if (const char* env = std::getenv("VQ_BENCH_WORKERS"); env && *env) return std::max(1, std::atoi(env));
  return batch_worker_count(SIZE_MAX);
}

// Workers the run chose before it timed them: one per 250 files, up to the cores.
int32_t workers_chosen_before(size_t files) {
  return std::min(batch_worker_count(SIZE_MAX), std::max<int32_t>(1, static_cast<int32_t>(files / 250)));
}

// A spinning process on each core this process may use but two, for as long
// as it lives.
class busy_machine {
 public:
  explicit busy_machine(bool busy) {
    if (!busy) return;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
    int left = CPU_COUNT(&allowed) - 2;
    for (int cpu = 0; cpu < CPU_SETSIZE && left > 0; ++cpu) {
      if (!CPU_ISSET(cpu, &allowed)) continue;
      --left;
      const pid_t pid = ::fork();
      if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        ::sched_setaffinity(0, sizeof one, &one);
        volatile uint64_t n = 0;
        for (;;) n = n + 1;
      }
      if (pid > 0) spinners_.push_back(pid);
    }
  }
  ~busy_machine() {
    for (pid_t pid : spinners_) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }
  busy_machine(const busy_machine&) = delete;
  busy_machine& operator=(const busy_machine&) = delete;

 private:
  std::vector<pid_t> spinners_;
};

// One run per iteration into a fresh folder; the items are the outputs of
// `extension` written. The counter cpu_ms_per_run is the processor time of a
// run, the workers' included: on a machine whose other cores are busy, the
// time a run takes says little, its processor time says what it costs.
// faults_per_run counts the page faults of a run, the workers' included
// (wherever they were forked: the fork server's workers are counted through
// it, those alive as well as those that ended); cpu_ms_per_worker and
// faults_per_worker are the workers' share alone, for one worker (rows that
// start their workers in the run). median_run_ms is the middle run's wall time: on a machine
// shared with others, a run on every core meets a core that another program
// holds far more often than a run on one core does, and the slowest runs
// (two to ten times the others) make the mean say more of the neighbours than
// of the program. Rows /kept:1 keep the workers in a pool from one run to the
// next, as the editor does between its batch runs: a run before the timed
// ones starts them.
void batch_run(benchmark::State& state, const std::vector<std::string>& files, bool word, int32_t target,
               const char* extension) {
  const int32_t workers =
      state.range(0) < 0 ? workers_chosen_before(files.size()) : static_cast<int32_t>(state.range(0));
  const bool kept = state.range(1) != 0;
  const busy_machine load(state.range(2) != 0);
  const fs::path out = scratch() / "out";
  // Rows that start their workers in the run let them go after it, from a
  // pool of the run's size, as a run without a pool of the caller's does.
  batch_worker_pool pool(kept ? batch_worker_pool::k_max_workers
                              : static_cast<size_t>(workers > 0 ? workers : batch_worker_count(files.size())));
  const auto empty_output = [&] {
    fs::remove_all(out);
    fs::create_directories(out);
  };
  const auto convert = [&] {
    batch_settings s;
    s.output_folder = out.string();
    s.target = target;
    s.log_on = 1;
    s.log_file_path = out / "batch.log";
    // A .doc and a .docx of one name would otherwise write the same outputs.
    s.naming_mode = word ? 1 : 0;
    s.name_template = "{DOCNAME}-{#}";
    CBatchConverter engine(s);
    convert_batch_files(engine, files, word, workers, &pool);
    if (!kept) pool.clear();
  };
  if (kept) {
    empty_output();
    convert();
  }
  const int32_t started_before = pool.workers_started();
  int64_t equations = 0;
  process_costs run, children;
  std::vector<double> run_ms;
  for (auto _ : state) {
    state.PauseTiming();
    empty_output();
    state.ResumeTiming();
    const process_costs self_before = costs_of(RUSAGE_SELF);
    const process_costs children_before = costs_of(RUSAGE_CHILDREN), server_before = fork_server_costs();
    const auto started = std::chrono::steady_clock::now();
    convert();
    run_ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    run += costs_of(RUSAGE_SELF) - self_before;
    children += costs_of(RUSAGE_CHILDREN) - children_before;
    children += fork_server_costs() - server_before;
    state.PauseTiming();
    for (fs::directory_iterator it(out), end; it != end; ++it) equations += it->path().extension() == extension;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(equations);
  const auto per_run = [](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
  state.counters["cpu_ms_per_run"] = per_run((run.cpu_seconds + children.cpu_seconds) * 1000);
  state.counters["faults_per_run"] = per_run(run.faults + children.faults);
  if (!run_ms.empty()) {
    std::nth_element(run_ms.begin(), run_ms.begin() + static_cast<std::ptrdiff_t>(run_ms.size() / 2), run_ms.end());
    state.counters["median_run_ms"] = run_ms[run_ms.size() / 2];
  }
  const int32_t started = pool.workers_started() - started_before;
  state.counters["workers_per_run"] = per_run(started);
  if (started > 0 && !kept) {
    state.counters["cpu_ms_per_worker"] = benchmark::Counter(children.cpu_seconds * 1000 / started);
    state.counters["faults_per_worker"] = benchmark::Counter(children.faults / started);
  }
}

// The rows, on an idle machine and on a busy one: one worker; all cores; the
// run's choice as it was before it timed its workers, and as it is; all cores
// and the run's choice with workers kept from the run before.
void scaling_rows(benchmark::internal::Benchmark* b) {
  b->ArgNames({"workers", "kept", "busy"});
  for (int busy : {0, 1})
    for (const auto& [workers, kept] :
         {std::pair{1, 0}, {all_workers(), 0}, {-1, 0}, {0, 0}, {all_workers(), 1}, {0, 1}})
      b->Args({workers, kept, busy});
}

void BatchScalingLatexToSvg(benchmark::State& state) {
  batch_run(state, latex_files(1000), false, target_svg, ".svg");
}
BENCHMARK(BatchScalingLatexToSvg)
    ->Apply(scaling_rows)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BatchScalingWordToNative(benchmark::State& state) {
  batch_run(state, word_files(20), true, target_native, ".vqf");
}
BENCHMARK(BatchScalingWordToNative)
    ->Apply(scaling_rows)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BatchScalingWordWithLongDocument(benchmark::State& state) {
  batch_run(state, word_files_and_a_long_document(), true, target_native, ".vqf");
}
BENCHMARK(BatchScalingWordWithLongDocument)
    ->Apply(scaling_rows)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Planning alone: every file named and checked against the others' outputs.
// The time per file must stay flat as the run grows.
void BatchPlanning(benchmark::State& state) {
  const size_t count = static_cast<size_t>(state.range(0));
  std::vector<std::string> files, names;
  for (size_t i = 0; i < count; ++i) {
    const std::string name = "eq" + std::to_string(i);
    files.push_back("/nowhere/in/" + name + (i % 2 ? ".tex" : ".mml"));
    names.push_back(name);
  }
  for (auto _ : state) benchmark::DoNotOptimize(batch_files_independent("/nowhere/out/", files, names, false));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(count));
  state.counters["per_file"] = benchmark::Counter(static_cast<double>(count),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}
BENCHMARK(BatchPlanning)->RangeMultiplier(4)->Range(250, 16000)->Unit(benchmark::kMicrosecond);

}  // namespace
