#pragma once
// Runs a test's body that starts processes (a batch run's workers) in a
// thread of its own: a body that never ends fails the test instead of holding
// it, once the processes that thread started are killed (a run that waits on
// its workers sees them end, and ends).
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace vq::test {

// The limit is only there so that a broken test cannot hang: far beyond what
// a loaded machine takes.
inline void within_guard(const std::function<void()>& body, std::chrono::milliseconds limit = std::chrono::minutes(1)) {
  std::promise<pid_t> thread;
  std::promise<void> done;
  std::future<void> ended = done.get_future();
  std::thread runner([&] {
    thread.set_value(::gettid());
    body();
    done.set_value();
  });
  const pid_t tid = thread.get_future().get();
  if (ended.wait_for(limit) != std::future_status::ready) {
    ADD_FAILURE() << "the body did not end";
    std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/children");
    for (pid_t pid = 0; in >> pid;) ::kill(pid, SIGKILL);
  }
  runner.join();
}

}  // namespace vq::test
