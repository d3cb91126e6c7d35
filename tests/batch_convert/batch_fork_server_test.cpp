// Batch workers forked by the fork server: never with a lock another thread
// of the run's process held, and the run goes on when the fork server ends.
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "batch/convert/CBatchConverter.h"
#include "batch/convert/batch_fork_server.h"
#include "batch/convert/batch_worker_pool.h"
#include "batch/convert/batch_workers.h"
#include "platform/ini_profile_store.h"
#include "platform/profile_store.h"
#include "tests/batch_convert/batch_test_support.h"
#include "tests/support/fake_services.h"
#include "tests/support/forking_thread_guard.h"
#include "tests/support/process_stat.h"

namespace {

using namespace batch_test;
namespace fs = std::filesystem;

// A lock a worker takes before each file: one a thread of the run's process
// may hold at the moment a worker is forked from it.
std::mutex& worker_lock() {
  static std::mutex lock;
  return lock;
}

std::vector<pid_t> children_of(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  std::vector<pid_t> pids;
  for (pid_t child = 0; in >> child;) pids.push_back(child);
  return pids;
}

[[maybe_unused]] const bool hooks_registered = [] {
  // Leaves a file named after the file's index in the folder the argument
  // names, holding the worker's parent process.
  register_batch_worker_test_hook("note parent", [](size_t index, const std::string& marks) {
    std::ofstream(fs::path(marks) / std::to_string(index)) << ::getppid();
  });
  // The same, holding the worker's process id.
  register_batch_worker_test_hook("note pid", [](size_t index, const std::string& marks) {
    std::ofstream(fs::path(marks) / std::to_string(index)) << ::getpid();
  });
  register_batch_worker_test_hook("take the lock", [](size_t, const std::string&) {
    const std::lock_guard<std::mutex> taken(worker_lock());
  });
  register_batch_worker_test_hook("stop at the first file", [](size_t index, const std::string&) {
    if (index == 0) ::raise(SIGSTOP);
  });
  // The same, holding the picture resolution the worker's profile gives and its parent process.
  register_batch_worker_test_hook("note resolution and parent", [](size_t index, const std::string& marks) {
    std::ofstream(fs::path(marks) / std::to_string(index))
        << vq::platform::get_profile().get_int("VQSetting", "PNGRes", 72) << ' ' << ::getppid();
  });
  return true;
}();

class batch_fork_server_test : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program's own clock, fonts and profile: those the fork server has.
    vq::test::reset_fake_services();
    vq::platform::reset_profile();
    dir_ = fresh_folder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    for (int i = 0; i < 4; ++i) {
      files_.push_back((dir_ / ("e" + std::to_string(i) + ".vqf")).string());
      write_text(files_.back(), corpus_text(i % 2 ? "accent_sum.vqf" : "quadratic_formula.vqf"));
    }
  }
  void TearDown() override { vq::test::reset_fake_services(); }

  // Converts the four files to native text on `workers` workers into an
  // empty folder, with the log on; the summary.
  std::string convert(int32_t workers, batch_worker_pool* pool = nullptr) {
    fs::remove_all(dir_ / "out");
    fs::create_directories(dir_ / "out");
    batch_settings s = settings_for(dir_ / "out", target_native);
    s.output_folder += "/";
    s.log_on = 1;
    s.log_file_path = dir_ / "run.log";
    CBatchConverter engine(s);
    convert_batch_files(engine, files_, false, workers, pool);
    return engine.SummaryText();
  }

  // In a process that is the first of a pid namespace of its own, and so may
  // choose the next process's id: a kept worker of its own fork server ends,
  // and a process of its own takes the worker's id; the pool then lets the
  // worker go. What became of that process (see reuse_outcome).
  enum reuse_outcome { untouched = 0, no_fork_server, no_worker_kept, no_pid_taken, signalled };
  reuse_outcome take_a_kept_workers_id() {
    leave_batch_fork_server();
    start_batch_fork_server();
    if (batch_fork_server_pid() <= 0) return no_fork_server;
    const fs::path marks = dir_ / "marks";
    fs::create_directories(marks);
    batch_worker_pool pool;
    {
      const scoped_batch_worker_test_hook hook("note pid", marks.string());
      if (convert(1, &pool) != "4 of 4 files converted" || pool.idle_workers() != 1) return no_worker_kept;
    }
    const pid_t worker = std::stoi(read_text(marks / "0"));
    const int worker_fd = static_cast<int>(::syscall(SYS_pidfd_open, worker, 0));
    if (worker_fd < 0) return no_worker_kept;
    ::kill(worker, SIGKILL);
    pollfd end{worker_fd, POLLIN, 0};
    while (::poll(&end, 1, -1) < 0) {
    }
    ::close(worker_fd);
    // The fork server collects it at once; the next id may still be taken
    // before that: then again.
    int hold[2];
    if (::pipe(hold) != 0) return no_pid_taken;
    pid_t other = -1;
    for (int tries = 0; tries < 1000 && other != worker; ++tries) {
      if (other > 0) {
        ::kill(other, SIGKILL);
        ::waitpid(other, nullptr, 0);
      }
      std::ofstream("/proc/sys/kernel/ns_last_pid") << worker - 1;
      other = ::fork();
      if (other == 0) {
        char c;
        ::close(hold[1]);
        ::_exit(::read(hold[0], &c, 1) == 0 ? 0 : 1);
      }
    }
    ::close(hold[0]);
    if (other != worker) return no_pid_taken;
    pool.set_silence_limit(std::chrono::seconds(1));
    pool.ready_workers();
    pool.clear();
    ::close(hold[1]);  // it ends now, unless it was ended (and collected) already
    int status = 0;
    if (::waitpid(other, &status, 0) != other) return signalled;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? untouched : signalled;
  }

  fs::path dir_;
  std::vector<std::string> files_;
};

}  // namespace

// A run's workers are the fork server's children while the run's process is
// as the program started; a run with a test's fake fonts and clock forks its
// own, which a copy of the program as it started would not convert alike.
TEST_F(batch_fork_server_test, AWorkerIsAChildOfTheForkServerWhenItConvertsAsTheRunWould) {
  ASSERT_GT(batch_fork_server_pid(), 0);
  for (const bool fake : {false, true}) {
    SCOPED_TRACE(fake ? "fake services" : "the program's own");
    if (fake) vq::test::install_fake_services();
    const fs::path marks = dir_ / (fake ? "marks-fake" : "marks");
    fs::create_directories(marks);
    {
      const scoped_batch_worker_test_hook hook("note parent", marks.string());
      EXPECT_EQ(convert(2), "4 of 4 files converted");
    }
    const pid_t parent = fake ? ::getpid() : batch_fork_server_pid();
    for (size_t i = 0; i < files_.size(); ++i) EXPECT_EQ(read_text(marks / std::to_string(i)), std::to_string(parent)) << i;
    vq::test::reset_fake_services();
  }
}

// A worker reads the profile of the run's mode as it stands when the run
// starts, and is the fork server's child in either mode: the fork server read
// its profile at an earlier run, and has the normal mode's.
TEST_F(batch_fork_server_test, AWorkerReadsTheProfileOfTheRunsModeAsItStandsWhenTheRunStarts) {
  ASSERT_GT(batch_fork_server_pid(), 0);
  for (const std::string_view key : {vq::platform::k_profile_key_normal, vq::platform::k_profile_key_host}) {
    SCOPED_TRACE(key);
    vq::platform::set_profile(std::make_unique<vq::platform::ini_profile_store>(key));
    for (const int32_t resolution : {150, 300}) {
      ASSERT_TRUE(vq::platform::get_profile().write_int("VQSetting", "PNGRes", resolution));
      const fs::path marks = dir_ / ("marks-" + std::to_string(key.size()) + "-" + std::to_string(resolution));
      fs::create_directories(marks);
      {
        const scoped_batch_worker_test_hook hook("note resolution and parent", marks.string());
        EXPECT_EQ(convert(2), "4 of 4 files converted");
      }
      const std::string expected = std::to_string(resolution) + " " + std::to_string(batch_fork_server_pid());
      for (size_t i = 0; i < files_.size(); ++i) EXPECT_EQ(read_text(marks / std::to_string(i)), expected) << i;
    }
    vq::platform::get_profile().write_int("VQSetting", "PNGRes", 72);
  }
  vq::platform::reset_profile();
}

// A lock another thread of the run's process holds while the run forks its
// workers is not held in them: each worker takes it and converts its files.
// A worker forked from the run's process would wait for it for ever, and be
// ended as stuck.
TEST_F(batch_fork_server_test, ARunConvertsEveryFileWhileAnotherThreadHoldsALockItsWorkersTake) {
  std::mutex m;
  std::condition_variable changed;
  bool holding = false, done = false;
  std::thread holder([&] {
    std::unique_lock<std::mutex> state(m);
    const std::lock_guard<std::mutex> held(worker_lock());
    holding = true;
    changed.notify_all();
    changed.wait(state, [&] { return done; });
  });
  {
    std::unique_lock<std::mutex> state(m);
    changed.wait(state, [&] { return holding; });
  }
  std::string summary;
  {
    const scoped_batch_worker_test_hook hook("take the lock");
    vq::test::within_guard([&] {
      batch_worker_pool pool;
      pool.set_silence_limit(std::chrono::seconds(2));
      summary = convert(2, &pool);
    });
  }
  {
    const std::lock_guard<std::mutex> state(m);
    done = true;
  }
  changed.notify_all();
  holder.join();
  EXPECT_EQ(summary, "4 of 4 files converted");
}

// The fork server's end ends the workers it forked: the file a worker had
// is logged as a convert error, and the run forks the workers it still needs
// itself. A fork server started again serves the runs after.
TEST_F(batch_fork_server_test, WhenTheForkServerEndsMidRunTheRunForksItsOwnWorkers) {
  const pid_t server = batch_fork_server_pid();
  ASSERT_GT(server, 0);
  std::string summary;
  {
    const scoped_batch_worker_test_hook hook("stop at the first file");
    std::thread run([&] {
      batch_worker_pool pool;
      pool.set_silence_limit(std::chrono::minutes(1));
      summary = convert(1, &pool);
    });
    // The run's worker stops at its first file; then its fork server ends.
    bool stopped = false;
    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
         !stopped && std::chrono::steady_clock::now() < deadline; std::this_thread::yield()) {
      for (pid_t worker : children_of(server)) stopped = stopped || vq::test::process_state(worker) == 'T';
    }
    EXPECT_TRUE(stopped);
    ::kill(server, SIGKILL);
    run.join();
  }
  EXPECT_EQ(summary, "3 of 4 files converted");
  EXPECT_NE(read_text(dir_ / "run.log").find("\r\n Convert: " + files_[0] + "\r\n  Error:Convert error\r\n"),
            std::string::npos)
      << read_text(dir_ / "run.log");
  EXPECT_EQ(batch_fork_server_pid(), -1);
  for (int i = 1; i < 4; ++i) EXPECT_TRUE(fs::exists(dir_ / "out" / ("e" + std::to_string(i) + ".vqf"))) << i;
  start_batch_fork_server();
  EXPECT_GT(batch_fork_server_pid(), 0);
  EXPECT_NE(batch_fork_server_pid(), server);
}

// A kept worker the fork server started, which ended while it waited, is let
// go without a signal to, or a wait on, its process id: the fork server
// collected it, and the id may be another process's by then. A user
// namespace gives the test a pid namespace of its own where it makes another
// process take that id.
TEST_F(batch_fork_server_test, AKeptWorkerThatEndedIsLetGoWithoutTouchingTheProcessThatTookItsId) {
  const pid_t outer = ::fork();
  ASSERT_GE(outer, 0);
  if (outer == 0) {
    if (::unshare(CLONE_NEWUSER | CLONE_NEWPID) != 0) ::_exit(77);
    const pid_t first = ::fork();
    if (first == 0) ::_exit(take_a_kept_workers_id());
    int status = 0;
    ::waitpid(first, &status, 0);
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 99);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(outer, &status, 0), outer);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no user namespaces here";
  EXPECT_EQ(WEXITSTATUS(status), untouched)
      << "1: no fork server, 2: no worker kept, 3: its id not taken, 4: the process with its id was signalled or collected";
}
