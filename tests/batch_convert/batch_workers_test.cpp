// Batch runs on worker processes: the same outputs, log, message boxes and
// summary as the run that converts the files one after another.
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "batch/convert/CBatchConverter.h"
#include "batch/convert/batch_fork_server.h"
#include "batch/convert/batch_worker_channel.h"
#include "batch/convert/batch_worker_pool.h"
#include "batch/convert/batch_workers.h"
#include "core/native/native_document_io.h"
#include "core/services/import_export_options.h"
#include "core/services/user_data_folders.h"
#include "editor/ceqn_editor.h"
#include "core/services/run_state.h"
#include "core/services/user_settings.h"
#include "platform/clock_source.h"
#include "tests/batch_convert/batch_test_support.h"
#include "tests/support/fake_services.h"
#include "tests/support/process_stat.h"
#include "tests/support/forking_thread_guard.h"
#include "tests/support/test_env.h"

namespace {

using namespace batch_test;
namespace fs = std::filesystem;
using vq::platform::recording_notifier;

// Whether `index` is one of the indices `listed` names ("1 4 7"), or any with "*".
bool listed(size_t index, const std::string& list) {
  if (list == "*") return true;
  std::istringstream in(list);
  for (size_t at = 0; in >> at;)
    if (at == index) return true;
  return false;
}

// What the tests make workers do before a file: the argument names the files
// (and, after them, what else the hook needs).
[[maybe_unused]] const bool hooks_registered = [] {
  register_batch_worker_test_hook("exit", [](size_t index, const std::string& files) {
    if (listed(index, files)) ::_exit(3);
  });
  register_batch_worker_test_hook("crash", [](size_t index, const std::string& files) {
    if (listed(index, files)) vq::test::crash_without_core();
  });
  register_batch_worker_test_hook("stop", [](size_t index, const std::string& files) {
    if (listed(index, files)) ::raise(SIGSTOP);
  });
  // "index path": ends at that file once the path exists.
  register_batch_worker_test_hook("exit once", [](size_t index, const std::string& argument) {
    std::istringstream in(argument);
    size_t at = 0;
    std::string path;
    if (in >> at >> path && index == at && fs::exists(path)) ::_exit(3);
  });
  // "index fd": at that file, reads the pipe until it closes.
  register_batch_worker_test_hook("read", [](size_t index, const std::string& argument) {
    std::istringstream in(argument);
    size_t at = 0;
    int fd = -1;
    if (!(in >> at >> fd) || index != at) return;
    char byte = 0;
    while (::read(fd, &byte, 1) != 0) {
    }
  });
  // "fd fd": at the first file, writes a byte to the first pipe, then reads the second until it closes.
  register_batch_worker_test_hook("tell and read", [](size_t index, const std::string& argument) {
    std::istringstream in(argument);
    int told = -1, fd = -1;
    if (!(in >> told >> fd) || index != 0) return;
    if (::write(told, "t", 1) != 1) ::_exit(4);
    char byte = 0;
    while (::read(fd, &byte, 1) != 0) {
    }
  });
  return true;
}();

// The indices of `count` files for which `pick` is true, for a hook.
std::string indices(size_t count, bool (*pick)(size_t)) {
  std::string out;
  for (size_t i = 0; i < count; ++i)
    if (pick(i)) out += std::to_string(i) + " ";
  return out;
}

// The processes the thread `task` ("self/task/<id>", "<pid>/task/<pid>") started that are still running (not ended).
std::vector<pid_t> running_children_of(const std::string& task) {
  std::ifstream in("/proc/" + task + "/children");
  std::vector<pid_t> pids;
  for (pid_t pid = 0; in >> pid;) {
    const char state = vq::test::process_state(pid);
    if (state != 0 && state != 'Z') pids.push_back(pid);
  }
  return pids;
}

// The workers this thread's runs started that are still running: those it
// forked and those the fork server forked for it (the fork server not). Or
// those process `parent` (one thread) started.
std::vector<pid_t> running_children(pid_t parent = 0) {
  if (parent) return running_children_of(std::to_string(parent) + "/task/" + std::to_string(parent));
  const pid_t server = batch_fork_server_pid();
  std::vector<pid_t> pids = running_children_of("self/task/" + std::to_string(::gettid()));
  std::erase(pids, server);
  if (server > 0)
    for (pid_t pid : running_children_of(std::to_string(server) + "/task/" + std::to_string(server))) pids.push_back(pid);
  return pids;
}

// Whether the runs left no process behind: none running, and none ended that
// this process has not collected (the fork server, if one runs, is no run's).
bool no_process_left() {
  if (!running_children().empty()) return false;
  errno = 0;
  const pid_t collected = ::waitpid(-1, nullptr, WNOHANG);
  return batch_fork_server_pid() > 0 ? collected == 0 : collected == -1 && errno == ECHILD;
}

// Everything a run leaves: each file of the output folder, the log, the
// summary, the next counter value and the boxes shown.
struct run_outcome {
  std::map<std::string, std::string> outputs;
  std::string log, summary;
  int32_t counter = 0;
  std::vector<recording_notifier::entry> boxes;
};

class batch_workers_test : public ::testing::Test {
 protected:
  void SetUp() override {
    notes_ = vq::test::install_fake_services();
    install_fixed_clock();
    dir_ = fresh_folder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_ / "src");
  }
  void TearDown() override {
    vq::test::reset_fake_services();
    vq::platform::reset_clock();
  }

  // The sources of a mixed run: native and MathML equations, two Word
  // documents, a file no reader takes, a picture without equation data, a
  // name outside the readable extensions, a missing file, a file that does not exist.
  std::vector<std::string> mixed_sources() {
    const fs::path src = dir_ / "src";
    write_text(src / "a.vqf", corpus_text("quadratic_formula.vqf"));
    write_text(src / "b.mml", "<math><mfrac><mi>x</mi><mn>2</mn></mfrac></math>");
    write_text(src / "c.mml", "<math><mfrac><mi>x</mi>");  // cut short
    write_text(src / "d.png", "not a picture");
    write_text(src / "e.xyz", "?");
    write_text(src / "g.vqf", corpus_text("accent_sum.vqf"));
    fs::copy_file(vq::test::data_dir() / "realworld" / "word" / "pandoc-limits.docx", src / "w.docx");
    fs::copy_file(vq::test::data_dir() / "realworld" / "word" / "lo-cases.doc", src / "v.doc");
    std::vector<std::string> files;
    for (const char* name : {"a.vqf", "w.docx", "b.mml", "c.mml", "missing.vqf", "d.png", "e.xyz", "v.doc", "g.vqf"})
      files.push_back((src / name).string());
    return files;
  }

  // `count` native equations e0.vqf, e1.vqf, ..., two equations taken in turn.
  std::vector<std::string> native_sources(int count) {
    std::vector<std::string> files;
    for (int i = 0; i < count; ++i) {
      const fs::path file = dir_ / "src" / ("e" + std::to_string(i) + ".vqf");
      write_text(file, corpus_text(i % 2 ? "accent_sum.vqf" : "quadratic_formula.vqf"));
      files.push_back(file.string());
    }
    return files;
  }

  // For run(): the files converted one after another in this process, with
  // no worker: what a run on workers must match.
  static constexpr int32_t here = -1;

  // Converts `files` into dir_/out with `workers` workers (`here`: no
  // worker), taken from `pool` when one is given.
  run_outcome run(const std::vector<std::string>& files, batch_settings s, int32_t workers,
                  batch_worker_pool* pool = nullptr) {
    const fs::path out = dir_ / "out";
    fs::remove_all(out);
    fs::create_directories(out);
    fs::remove(dir_ / "run.log");
    notes_->clear();
    reset_run_state();
    s.output_folder = out.string();
    s.log_on = 1;
    s.log_file_path = dir_ / "run.log";
    run_outcome o;
    {
      CBatchConverter engine(s);
      if (workers == here) {
        for (const std::string& file : files) engine.ConvertFile(file);
      } else {
        convert_batch_files(engine, files, false, workers, pool);
      }
      o.summary = engine.SummaryText();
      o.counter = engine.counter();
    }
    for (const auto& entry : fs::directory_iterator(out)) o.outputs[entry.path().filename().string()] = read_text(entry.path());
    o.log = read_text(dir_ / "run.log");
    o.boxes = notes_->entries();
    return o;
  }

  // Converts `files` to native text with `workers` workers. A worker that
  // takes a file `dies_at` answers true for ends at once, converting nothing
  // (the hook runs in workers only: here, it would end this process).
  run_outcome run_native(const std::vector<std::string>& files, int32_t workers,
                         bool (*dies_at)(size_t) = nullptr) {
    batch_settings s;
    s.target = target_native;
    const scoped_batch_worker_test_hook hook(dies_at ? "exit" : "", dies_at ? indices(files.size(), dies_at) : "");
    return run(files, s, workers);
  }

  static void expect_same(const run_outcome& sequential, const run_outcome& parallel) {
    EXPECT_EQ(sequential.log, parallel.log);
    EXPECT_EQ(sequential.summary, parallel.summary);
    EXPECT_EQ(sequential.counter, parallel.counter);
    ASSERT_EQ(sequential.outputs.size(), parallel.outputs.size());
    for (const auto& [name, bytes] : sequential.outputs) {
      ASSERT_TRUE(parallel.outputs.contains(name)) << name;
      EXPECT_EQ(bytes, parallel.outputs.at(name)) << name;
    }
    ASSERT_EQ(sequential.boxes.size(), parallel.boxes.size());
    for (size_t i = 0; i < sequential.boxes.size(); ++i) {
      EXPECT_EQ(sequential.boxes[i].what, parallel.boxes[i].what) << i;
      EXPECT_EQ(sequential.boxes[i].text, parallel.boxes[i].text) << i;
    }
  }

  recording_notifier* notes_ = nullptr;
  fs::path dir_;
};

TEST_F(batch_workers_test, WorkersWriteWhatASequentialRunWrites) {
  const std::vector<std::string> files = mixed_sources();
  struct naming {
    int32_t mode;
    const char* name_template;
  };
  for (const naming& n : {naming{0, ""}, naming{1, "{DOCNAME}-{#3}"}}) {
    batch_settings s;
    s.target = target_native;
    s.naming_mode = n.mode;
    s.name_template = n.name_template;
    s.counter = 7;
    const run_outcome sequential = run(files, s, here);
    SCOPED_TRACE(n.name_template);
    expect_same(sequential, run(files, s, 1));
    expect_same(sequential, run(files, s, 4));
    // The run did what it says: the good files converted, the failing ones logged.
    EXPECT_NE(sequential.summary.find("5 of 9 files converted"), std::string::npos) << sequential.summary;
    EXPECT_NE(sequential.log.find("  Error:Does not support this file format\r\n"), std::string::npos);
    EXPECT_GT(sequential.outputs.size(), 6u);
    EXPECT_EQ(sequential.boxes.size(), 1u);  // the missing file's access box
    if (n.mode == 1) EXPECT_EQ(sequential.counter, 7 + 8);  // every file named (all but e.xyz) took one value
  }
}

TEST_F(batch_workers_test, TargetsThatDrawAndConvertMatchToo) {
  const std::vector<std::string> files = mixed_sources();
  for (int32_t target : {target_mathml, target_png}) {
    batch_settings s;
    s.target = target;
    s.apply_style_set = 1;
    s.style_set_name = "Factory Setting";
    SCOPED_TRACE(target);
    expect_same(run(files, s, here), run(files, s, 3));
  }
}

// A run readies its process before its first worker (batch_warm_up.h): when
// that fails, the workers convert all the same, and nothing more is shown.
TEST_F(batch_workers_test, ARunWhoseWarmUpFailsConvertsAllTheSame) {
  const std::vector<std::string> files = mixed_sources();
  batch_settings s;
  s.target = target_svg;
  const run_outcome sequential = run(files, s, here);
  const scoped_temp_dir missing((dir_ / "no such folder").string());
  expect_same(sequential, run(files, s, 3));
  EXPECT_NE(sequential.summary.find("5 of 9 files converted"), std::string::npos) << sequential.summary;
}

// The workers that are done convert the equations of the one still
// converting a long Word document: the outputs and the log stay those of a
// run on one core.
TEST_F(batch_workers_test, ALongDocumentWhoseEquationsOtherWorkersConvertWritesWhatASequentialRunWrites) {
  std::vector<std::string> files;
  const fs::path long_document = dir_ / "src" / "long.docx";
  fs::copy_file(vq::test::data_dir() / "realworld" / "word" / "handwritten-officemath.docx", long_document);
  files.push_back(long_document.string());
  for (const std::string& f : native_sources(3)) files.push_back(f);
  batch_settings s;
  s.target = target_native;
  s.naming_mode = 1;
  s.name_template = "{DOCNAME}-{#}";
  const run_outcome sequential = run(files, s, here);
  expect_same(sequential, run(files, s, 4));
  EXPECT_NE(sequential.summary.find("4 of 4 files converted"), std::string::npos) << sequential.summary;
  EXPECT_EQ(sequential.outputs.size(), 30u + 3u);
}

// A file a worker's reader refused at a limit is named in the summary as in a
// run on one core.
TEST_F(batch_workers_test, AFileRefusedAtALimitInAWorkerIsNamedInTheSummary) {
  std::vector<std::string> files = native_sources(2);
  std::string rows;
  for (int i = 0; i < 40; ++i) rows += "a\\\\";
  write_text(dir_ / "src" / "grid.tex", "$\\begin{matrix}" + rows + "a\\end{matrix}$");
  files.push_back((dir_ / "src" / "grid.tex").string());
  const run_outcome sequential = run_native(files, 1);
  expect_same(sequential, run_native(files, 3));
  EXPECT_EQ(sequential.summary,
            "2 of 3 files converted\n1 file refused: The table is too large: Velmorant keeps at most 32 rows and 32 "
            "columns.");
}

TEST_F(batch_workers_test, AWorkerThatDiesLosesOnlyItsOwnFile) {
  const std::vector<std::string> files = mixed_sources();
  const run_outcome sequential = run_native(files, here);
  // The third file's worker ends before converting anything.
  const run_outcome parallel = run_native(files, 4, [](size_t index) { return index == 2; });
  EXPECT_EQ(parallel.summary, "4 of 9 files converted");
  EXPECT_EQ(sequential.summary, "5 of 9 files converted");
  // Its outputs are missing, every other file's are there.
  std::map<std::string, std::string> expected = sequential.outputs;
  expected.erase("b.vqf");
  EXPECT_EQ(parallel.outputs, expected);
  EXPECT_NE(parallel.log.find("  Error:Convert error\r\n"), std::string::npos) << parallel.log;
}

TEST_F(batch_workers_test, AQuestionDeclinedOnceIsNotAskedAgain) {
  // Two equations of an older format: the reader asks whether to go on
  // checking; No keeps it quiet for the rest of the run.
  std::string old_text = corpus_text("accent_sum.vqf");
  old_text.replace(old_text.find("\\VERSION(5, 7, 0)"), 17, "\\VERSION(5, 1, 0)");
  std::vector<std::string> files;
  for (const char* name : {"p.vqf", "q.vqf", "r.vqf"}) {
    write_text(dir_ / "src" / name, old_text);
    files.push_back((dir_ / "src" / name).string());
  }
  batch_settings s;
  s.target = target_native;
  s.apply_style_set = 1;
  s.style_set_name = "Factory Setting";
  for (int32_t workers : {here, 1, 3}) {
    get_user_settings().AlertDiffFormat = 1;
    notes_->script_answers({true, false});
    const run_outcome o = run(files, s, workers);
    EXPECT_EQ(notes_->count(recording_notifier::kind::yes_no), 2u) << workers;
    EXPECT_FALSE(get_run_state().alert_older_format) << workers;
    EXPECT_EQ(o.summary, "3 of 3 files converted");
  }
}

// Long runs: a worker holds the file after its current one while many remain.
// One that dies loses only the file it was converting; the file named to it
// next is converted all the same.
TEST_F(batch_workers_test, AWorkerThatDiesLosesOnlyItsCurrentFileInALongRun) {
  const std::vector<std::string> files = native_sources(16);
  const run_outcome sequential = run_native(files, here);
  const run_outcome parallel = run_native(files, 2, [](size_t index) { return index == 3; });
  EXPECT_EQ(sequential.summary, "16 of 16 files converted");
  EXPECT_EQ(parallel.summary, "15 of 16 files converted");
  std::map<std::string, std::string> expected = sequential.outputs;
  std::erase_if(expected, [](const auto& output) { return output.first.starts_with("e3."); });
  EXPECT_EQ(expected.size(), sequential.outputs.size() - 1);
  EXPECT_EQ(parallel.outputs, expected);
}

// Workers that die one after another are each replaced while files are left,
// and each loses only the file it had; the others convert in workers, not in
// the run's own process, which a file that kills its worker would take down.
// The run waits for every worker, those that died and their replacements
// included: none is left behind, running or unreaped.
TEST_F(batch_workers_test, WorkersThatDieAreReplacedAndLoseOnlyTheirFiles) {
  struct run_case {
    int files;
    int32_t workers;
    bool (*dies)(size_t index);  // the files that kill their worker
    const char* summary;
  };
  for (const run_case c : {run_case{12, 3, [](size_t index) { return index % 2 == 1; }, "6 of 12 files converted"},
                           run_case{24, 8, [](size_t index) { return index % 5 == 2; }, "19 of 24 files converted"}}) {
    const std::vector<std::string> files = native_sources(c.files);
    const run_outcome sequential = run_native(files, here);
    const run_outcome parallel = run_native(files, c.workers, c.dies);
    EXPECT_EQ(parallel.summary, c.summary);
    std::map<std::string, std::string> expected = sequential.outputs;
    for (int i = 0; i < c.files; ++i) {
      if (c.dies(size_t(i))) EXPECT_EQ(expected.erase("e" + std::to_string(i) + ".vqf"), 1u) << i;
    }
    EXPECT_EQ(parallel.outputs, expected);
    EXPECT_TRUE(no_process_left()) << c.files;
  }
}

// A worker that waits for the answer to a question may already have been
// named its next file: the answer still reaches it, and the file is converted after.
TEST_F(batch_workers_test, QuestionsInALongRunAreAnsweredInSourceOrder) {
  std::string old_text = corpus_text("accent_sum.vqf");
  old_text.replace(old_text.find("\\VERSION(5, 7, 0)"), 17, "\\VERSION(5, 1, 0)");
  std::vector<std::string> files;
  for (int i = 0; i < 12; ++i) {
    files.push_back((dir_ / "src" / ("p" + std::to_string(i) + ".vqf")).string());
    write_text(files.back(), old_text);
  }
  batch_settings s;
  s.target = target_native;
  s.apply_style_set = 1;
  s.style_set_name = "Factory Setting";
  run_outcome outcomes[2];
  for (int32_t workers : {here, 2}) {
    get_user_settings().AlertDiffFormat = 1;
    notes_->script_answers({true, false});
    outcomes[workers == here ? 0 : 1] = run(files, s, workers);
    EXPECT_EQ(notes_->count(recording_notifier::kind::yes_no), 2u) << workers;
  }
  EXPECT_EQ(outcomes[0].summary, "12 of 12 files converted");
  expect_same(outcomes[0], outcomes[1]);
}

// `log` as it is when the worker converting `source` died: its lines are the
// file's name and `error`, and the summary is `summary` where it said `before`.
std::string log_with_crash(std::string log, const std::string& source, const std::string& before,
                           const std::string& summary, const std::string& error = "Convert error") {
  const std::string start = "\r\n Convert: " + source + "\r\n";
  const size_t at = log.find(start);
  const size_t end = log.find("\r\n\r\n", at + 2);
  if (at == std::string::npos || end == std::string::npos) return "no block for " + source;
  log.replace(at, end + 2 - at, start + "  Error:" + error + "\r\n");
  const size_t summary_at = log.find("\r\n" + before + "\r\n");
  if (summary_at == std::string::npos) return "no summary " + before;
  return log.replace(summary_at + 2, before.size(), summary);
}

// A file that crashes its worker takes only that worker down, wherever it
// stands: the first file of a run on many workers or on one, a run's only
// file, a file that converts after another in one worker because they share
// an output name. The run goes on, and the file is logged, named, as a
// convert error in its place, as any file whose worker died is.
TEST_F(batch_workers_test, AFileThatCrashesItsWorkerIsReportedInItsPlaceWhereverItStands) {
  const std::vector<std::string> natives = native_sources(4);
  const std::string clash = (dir_ / "src" / "again").string() + "/e0.vqf";
  fs::create_directories(fs::path(clash).parent_path());
  fs::copy_file(natives[1], clash);
  struct crash_case {
    const char* what;
    std::vector<std::string> files;
    int32_t workers;
    size_t crashes;
    const char* lost;  // the output that is not written
    const char* summary;
  };
  const crash_case cases[] = {
      {"the first of four files", natives, 4, 0, "e0.vqf", "3 of 4 files converted"},
      {"the third of four files", natives, 4, 2, "e2.vqf", "3 of 4 files converted"},
      {"the first file on one worker", natives, 1, 0, "e0.vqf", "3 of 4 files converted"},
      {"the only file, the run's choice of workers", {natives[0]}, 0, 0, "e0.vqf", "0 of 1 files converted"},
      // The second file's output exists already: it converts nothing either way.
      {"a file after another of its output name", {natives[0], clash, natives[2]}, 4, 1, "", "2 of 3 files converted"},
  };
  batch_settings s;
  s.target = target_native;
  for (const crash_case& c : cases) {
    SCOPED_TRACE(c.what);
    const run_outcome sequential = run(c.files, s, here);
    run_outcome crashed;
    {
      const scoped_batch_worker_test_hook hook("crash", std::to_string(c.crashes));
      crashed = run(c.files, s, c.workers);
    }
    EXPECT_EQ(crashed.summary, c.summary);
    EXPECT_EQ(crashed.log, log_with_crash(sequential.log, c.files[c.crashes], sequential.summary, c.summary));
    std::map<std::string, std::string> expected = sequential.outputs;
    EXPECT_EQ(expected.erase(c.lost), *c.lost ? 1u : 0u);
    EXPECT_EQ(crashed.outputs, expected);
  }
}

// A worker with no file left sleeps until another worker's end of its files
// (or an equation offered) wakes it, however long that takes: it does not
// wake to look. A worker ends with its run, whatever it was doing.
TEST_F(batch_workers_test, AWorkerWithNoFileLeftSleepsUntilWokenAndEndsWithItsRun) {
  const std::vector<std::string> files = native_sources(3);
  int taken[2], never[2], held[2];
  ASSERT_EQ(::pipe(taken), 0);
  ASSERT_EQ(::pipe(never), 0);
  ASSERT_EQ(::pipe(held), 0);
  fs::create_directories(dir_ / "out");
  const pid_t run = ::fork();
  if (run == 0) {
    // The worker that takes the first file says so, then waits for ever.
    const scoped_batch_worker_test_hook hook("tell and read", std::to_string(taken[1]) + " " + std::to_string(never[0]));
    batch_settings s = settings_for(dir_ / "out", target_native);
    CBatchConverter engine(s);
    convert_batch_files(engine, files, false, 2);
    ::_exit(0);
  }
  ASSERT_GT(run, 0);
  ::close(held[1]);  // held by the run and its workers only
  pollfd first{taken[0], POLLIN, 0};
  ASSERT_EQ(::poll(&first, 1, 60000), 1);
  // The other worker converts the two other files, then waits for the first's.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  std::string waiting;
  while (waiting.empty() && std::chrono::steady_clock::now() < deadline) {
    for (const pid_t worker : running_children(run)) {
      std::ifstream in("/proc/" + std::to_string(worker) + "/syscall");
      long call = -1;
      if (in >> call && call == SYS_futex) std::getline(in, waiting);
    }
    std::this_thread::yield();
  }
  // Its wait has no time limit: the futex's fourth argument, the timeout, is null.
  std::istringstream args(waiting);
  std::string address, operation, value, timeout;
  args >> address >> operation >> value >> timeout;
  EXPECT_EQ(timeout, "0x0") << waiting;
  // The run dies: its workers end, the one waiting and the one converting.
  const std::vector<pid_t> workers = running_children(run);
  EXPECT_EQ(workers.size(), 2u);
  ASSERT_EQ(::kill(run, SIGKILL), 0);
  ASSERT_EQ(::waitpid(run, nullptr, 0), run);
  pollfd gone{held[0], POLLIN, 0};
  const bool ended = ::poll(&gone, 1, 60000) == 1;
  EXPECT_TRUE(ended);
  if (!ended) {
    for (const pid_t worker : workers) ::kill(worker, SIGKILL);  // none is left behind however this ends
  }
  char byte = 0;
  EXPECT_EQ(::read(held[0], &byte, 1), 0);
  for (int fd : {taken[0], taken[1], never[0], never[1], held[0]}) ::close(fd);
}

// The summary names a file slow that kept its worker ten seconds: a new pool
// takes the program's own bound (the test programs raise it for their runs).
TEST(batch_worker_pool_bounds, ANewPoolNamesAFileSlowAfterTenSeconds) {
  EXPECT_EQ(vq::test::product_slow_file_bound(), std::chrono::seconds(10));
  const std::chrono::milliseconds raised = default_slow_file_bound();
  default_slow_file_bound() = vq::test::product_slow_file_bound();
  const batch_worker_pool pool;
  default_slow_file_bound() = raised;
  EXPECT_EQ(pool.slow_file_bound(), std::chrono::seconds(10));
}

// Workers kept from a run convert the next one, with its own settings, as a
// run one after another would: no process is started for it.
TEST_F(batch_workers_test, WorkersKeptFromARunConvertTheNextOne) {
  const std::vector<std::string> files = mixed_sources();
  batch_worker_pool pool;
  // On a busy machine any file may keep its worker past the bound after which
  // the run starts another in its place: none does here.
  pool.set_held_file_bound(std::chrono::hours(24));
  batch_settings first;
  first.target = target_native;
  const run_outcome kept_first = run(files, first, 3, &pool);
  expect_same(run(files, first, here), kept_first);
  // A worker is started while files are left for it to take.
  const int32_t started = pool.workers_started();
  ASSERT_GE(started, 2);
  EXPECT_EQ(pool.idle_workers(), static_cast<size_t>(started));
  batch_settings second;
  second.target = target_mathml;
  second.naming_mode = 1;
  second.name_template = "{DOCNAME}-{#3}";
  second.counter = 40;
  // A style set the run reads for its workers.
  ceqn_editor wide;
  wide.get_spacing(0).value = 123.0f;
  write_text(get_style_sets_folder() / "Wide.vqs", write_native_document(wide));
  second.apply_style_set = 1;
  second.style_set_name = "Wide";
  const run_outcome kept_second = run(files, second, started, &pool);
  expect_same(run(files, second, here), kept_second);
  fs::remove(get_style_sets_folder() / "Wide.vqs");
  EXPECT_EQ(pool.workers_started(), started);
  EXPECT_EQ(pool.idle_workers(), static_cast<size_t>(started));
  // Kept workers are not wasted on a small run: the run's choice takes them,
  // and starts none of its own on a start it never measured.
  expect_same(run(files, first, here), run(files, first, 0, &pool));
  EXPECT_EQ(pool.workers_started(), started);
  pool.clear();
  EXPECT_EQ(running_children().size(), 0u);
}

// A kept worker that died while it waited, or dies in the next run, is
// replaced: the next run loses only the file a worker died in.
TEST_F(batch_workers_test, KeptWorkersThatDieAreReplaced) {
  const std::vector<std::string> files = native_sources(40);
  const run_outcome sequential = run_native(files, here);
  batch_worker_pool pool;
  const fs::path die_now = dir_ / "die-now";
  std::optional<scoped_batch_worker_test_hook> hook(std::in_place, "exit once", "5 " + die_now.string());
  batch_settings s;
  s.target = target_native;
  EXPECT_EQ(run(files, s, 3, &pool).outputs, sequential.outputs);
  const int32_t started = pool.workers_started();
  ASSERT_GE(started, 2);
  // One worker ends while it waits.
  const std::vector<pid_t> waiting = running_children();
  ASSERT_EQ(waiting.size(), static_cast<size_t>(started));
  ASSERT_EQ(::kill(waiting[0], SIGKILL), 0);
  while (running_children().size() == waiting.size()) std::this_thread::yield();
  write_text(die_now, "");
  const run_outcome next = run(files, s, 3, &pool);
  hook.reset();
  EXPECT_EQ(next.summary, "39 of 40 files converted");
  std::map<std::string, std::string> expected = sequential.outputs;
  EXPECT_EQ(expected.erase("e5.vqf"), 1u);
  EXPECT_EQ(next.outputs, expected);
  // A new worker at least for the one that ended while it waited.
  EXPECT_GT(pool.workers_started(), started);
}

// A kept worker is a copy of the process as it was: once an option changes,
// the pool lets it go and the next run starts new workers that see the change.
TEST_F(batch_workers_test, KeptWorkersAreLetGoOnceTheOptionsChange) {
  const std::vector<std::string> files = mixed_sources();
  batch_worker_pool pool;
  batch_settings s;
  s.target = target_mathml;
  run(files, s, 3, &pool);
  // Three, unless the first ones took every file before the last could start
  // (a busy machine may hold the run that long): each one started is kept.
  const int32_t started = pool.workers_started();
  const std::vector<pid_t> kept = running_children();
  ASSERT_GE(started, 1);
  ASSERT_EQ(kept.size(), static_cast<size_t>(started));
  import_export_options& o = get_import_export_options();
  const int32_t annotation = o.MathMLExpVQFAnno;
  o.MathMLExpVQFAnno = annotation == 1 ? 0 : 1;
  const run_outcome changed = run(files, s, 3, &pool);
  // None of the kept ones converted a file of the changed run: new ones did.
  EXPECT_GT(pool.workers_started(), started);
  for (const pid_t pid : running_children()) EXPECT_EQ(std::count(kept.begin(), kept.end(), pid), 0) << pid;
  const run_outcome sequential = run(files, s, here);
  o.MathMLExpVQFAnno = annotation;
  expect_same(sequential, changed);
}

TEST(batch_worker_channel, ARunComesBackWholeAndNoShortPartOfItIsTaken) {
  worker_run r;
  r.settings.output_folder = "/out/";
  r.settings.target = target_svg;
  r.settings.name_template = "{DOCNAME}-{#}";
  r.settings.counter = 12;
  r.style_set_content = std::string("\\STYLE\0x", 9);
  r.style_set_error = 3;
  r.word_entry = 1;
  r.alert_older_format = 0;
  r.files = {"/in/a.tex", "", "/in/b.mml"};
  r.counters = {12, 13, 14};
  r.written = {"/out/first.svg"};
  r.swept = {"/out"};
  r.profile_file = "/home/u/.config/Velmorant Equation Editor/v8/VelmorantPro.ini";
  const std::string message = encode_run(r);
  ASSERT_GT(message.size(), 8u);
  const std::string_view bytes = std::string_view(message).substr(8);
  worker_run back;
  ASSERT_TRUE(decode_run(bytes, back));
  EXPECT_EQ(encode_run(back), message);
  EXPECT_EQ(back.files, r.files);
  EXPECT_EQ(back.style_set_content, r.style_set_content);
  for (size_t size = 0; size < bytes.size(); ++size) {
    worker_run part;
    EXPECT_FALSE(decode_run(bytes.substr(0, size), part)) << size;
  }
  EXPECT_FALSE(decode_run(std::string(bytes) + "x", back));
}

TEST(batch_workers, FilesThatShareOutputsRunOneAfterAnother) {
  struct run_case {
    std::vector<std::string> files;
    std::vector<std::string> names;
    bool independent;
  };
  const std::vector<run_case> cases = {
      {{"/s/a.mml", "/s/b.tex"}, {"a", "b"}, true},
      {{"/s/a.mml", "/s/a.tex"}, {"a", "a"}, false},                 // one output name
      {{"/s/w.docx", "/s/w_2.mml"}, {"w", "w_2"}, false},            // a Word document's second equation
      {{"/s/w_2.docx", "/s/w.mml"}, {"w_2", "w"}, true},             // only Word documents number their outputs
      {{"/s/x.mml", "/o/a.vqf", "/s/a.tex"}, {"x", "a", "a"}, false},
      {{"/s/x.mml", "/o/x.vqf"}, {"x", "x2"}, false},                // a source among another file's outputs
      {{"/o/x.vqf", "/s/y.mml"}, {"x", "y"}, true},                  // a source that is its own output
      {{"/s/bad", "/s/also-bad"}, {"", ""}, true},                   // files that fail before they are named
      {{"/s/w.docx", "/s/w_a_b.mml"}, {"w", "w_a_b"}, false},        // any name after the document's "_"
      {{"/s/w_a.docx", "/s/w.mml"}, {"w_a", "w"}, true},
      {{"/o/w_1.docx", "/s/y.mml"}, {"w", "y"}, true},               // a source among its own outputs only
      {{"/o/w_1.mml", "/s/w.docx"}, {"w_1x", "w"}, false},           // ... or among a Word document's
  };
  for (const run_case& c : cases)
    EXPECT_EQ(batch_files_independent("/o/", c.files, c.names, false), c.independent) << c.files[0] << " " << c.files[1];
}

// A run of 40,000 files is planned at once (each file's kind taken once, the
// names in hash tables): a plan that compared every file with every other
// would take hours here. The clashes sit at the two ends of the run.
TEST(batch_workers, ALargeRunIsPlannedWithTheClashesAtItsEnds) {
  constexpr size_t n = 40000;
  std::vector<std::string> files, names;
  for (size_t i = 0; i < n; ++i) {
    files.push_back("/s/eq" + std::to_string(i) + (i % 2 ? ".tex" : ".mml"));
    names.push_back("eq" + std::to_string(i));
  }
  EXPECT_TRUE(batch_files_independent("/o/", files, names, false));
  struct change {
    size_t at;
    const char* file;
    const char* name;
  };
  const struct {
    const char* why;
    std::vector<change> changes;
  } clashes[] = {
      {"the first file's output name", {{n - 1, "/s/last.mml", "eq0"}}},
      {"a Word document's numbered output", {{0, "/s/doc.docx", "doc"}, {n - 1, "/s/doc_2.mml", "doc_2"}}},
      {"a source among the last file's outputs", {{0, "/o/eq39999.vqf", "first"}}},
  };
  for (const auto& c : clashes) {
    for (const change& ch : c.changes) {
      files[ch.at] = ch.file;
      names[ch.at] = ch.name;
    }
    EXPECT_FALSE(batch_files_independent("/o/", files, names, false)) << c.why;
    for (const change& ch : c.changes) {  // as before, for the next clash
      files[ch.at] = "/s/eq" + std::to_string(ch.at) + (ch.at % 2 ? ".tex" : ".mml");
      names[ch.at] = "eq" + std::to_string(ch.at);
    }
  }
}

}  // namespace

using vq::test::within_guard;

// A worker that stops responding holds the run no longer than the pool's
// silence limit, whether it waits for something that never comes or is
// stopped: it is ended, its file is reported in its place as a conversion
// that stopped responding, and every other file converts.
TEST_F(batch_workers_test, AWorkerThatStopsRespondingIsEndedAndOnlyItsFileFails) {
  const std::vector<std::string> files = native_sources(4);
  const run_outcome sequential = run_native(files, here);
  int never[2];
  ASSERT_EQ(::pipe(never), 0);
  const batch_worker_test_choice stalls[] = {
      {"read", "1 " + std::to_string(never[0])},  // waits on a pipe
      {"stop", "1"},
  };
  batch_settings s;
  s.target = target_native;
  for (const batch_worker_test_choice& stall : stalls) {
    SCOPED_TRACE(stall.name);
    run_outcome o;
    const scoped_batch_worker_test_hook hook(stall.name, stall.argument);
    within_guard([&] {
      batch_worker_pool pool;
      pool.set_silence_limit(std::chrono::seconds(2));
      o = run(files, s, 2, &pool);
      pool.clear();
    });
    EXPECT_EQ(o.summary, "3 of 4 files converted");
    EXPECT_EQ(o.log, log_with_crash(sequential.log, files[1], sequential.summary, o.summary,
                                    "Convert error: The conversion stopped responding and was ended."));
    std::map<std::string, std::string> expected = sequential.outputs;
    EXPECT_EQ(expected.erase("e1.vqf"), 1u);
    EXPECT_EQ(o.outputs, expected);
    EXPECT_TRUE(no_process_left());
  }
  ::close(never[0]);
  ::close(never[1]);
}

// Workers that each get stuck are not replaced for ever: after the third the
// run starts no other, and the files no worker took convert in its own process.
TEST_F(batch_workers_test, AfterThreeStuckWorkersTheFilesLeftConvertInTheRun) {
  const std::vector<std::string> files = native_sources(5);
  const run_outcome sequential = run_native(files, here);
  batch_settings s;
  s.target = target_native;
  run_outcome o;
  within_guard([&] {
    const scoped_batch_worker_test_hook hook("stop", "*");
    batch_worker_pool pool;
    pool.set_silence_limit(std::chrono::seconds(1));
    o = run(files, s, 1, &pool);
    EXPECT_EQ(pool.workers_started(), 3);
  });
  EXPECT_EQ(o.summary, "2 of 5 files converted");
  std::string log = sequential.log;
  for (size_t i = 0; i < 3; ++i) {
    const std::string before = i == 0 ? sequential.summary : std::to_string(5 - i) + " of 5 files converted";
    log = log_with_crash(log, files[i], before, std::to_string(4 - i) + " of 5 files converted",
                         "Convert error: The conversion stopped responding and was ended.");
  }
  EXPECT_EQ(o.log, log);
  std::map<std::string, std::string> expected = sequential.outputs;
  for (const char* lost : {"e0.vqf", "e1.vqf", "e2.vqf"}) EXPECT_EQ(expected.erase(lost), 1u) << lost;
  EXPECT_EQ(o.outputs, expected);
}

// A kept worker that stopped while it waited for the next run holds neither
// that run, which converts every file on the others, nor the pool's end. The
// run's news to it (the names of its files, more than its socket holds) waits
// for it no longer than it would for its answer.
TEST_F(batch_workers_test, AKeptWorkerThatStoppedHoldsNeitherTheNextRunNorThePoolsEnd) {
  std::vector<std::string> files = native_sources(6);
  for (int i = 0; i < 1000; ++i)
    files.push_back((dir_ / "src" / (std::string(240, 'm') + std::to_string(i) + ".vqf")).string());
  const run_outcome sequential = run_native(files, here);
  batch_settings s;
  s.target = target_native;
  run_outcome first, next;
  size_t kept_after_next = 0;
  within_guard([&] {
    batch_worker_pool pool;
    // Short enough to tell the stopped worker soon, long enough that on a busy
    // machine a worker waiting for a core or the disk is not taken for one.
    pool.set_silence_limit(std::chrono::seconds(10));
    first = run(files, s, 2, &pool);
    std::vector<pid_t> waiting = running_children();
    if (waiting.size() != 2) return ADD_FAILURE() << waiting.size() << " workers kept";
    ::kill(waiting[0], SIGSTOP);
    next = run(files, s, 2, &pool);
    kept_after_next = pool.idle_workers();
    // Every kept worker stopped: the pool's end ends them all the same.
    for (pid_t pid : running_children()) ::kill(pid, SIGSTOP);
    pool.clear();
  }, std::chrono::minutes(4));  // three silences of ten seconds, and two runs on a busy machine
  EXPECT_EQ(first.outputs, sequential.outputs);
  EXPECT_EQ(next.summary, "6 of 1006 files converted");
  EXPECT_EQ(next.outputs, sequential.outputs);
  EXPECT_EQ(next.log, sequential.log);
  EXPECT_GE(kept_after_next, 1u);
  EXPECT_TRUE(no_process_left());
}
