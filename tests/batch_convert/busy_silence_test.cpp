// An answer owed by a process of a batch run (the fork server readying itself
// for a run): the program waits past the silence limit while the process
// works, as a busy machine makes it late, and gives up at the limit on one
// that does nothing.
#include "batch/convert/busy_silence.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(BusySilence, AWorkingPeerIsWaitedForPastTheLimitAnIdleOneIsNot) {
  const struct {
    bool works;
    int answer;
  } cases[] = {{true, 1}, {false, 0}};
  for (const auto& c : cases) {
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    const pid_t peer = ::fork();
    ASSERT_GE(peer, 0);
    if (peer == 0) {
      // Answers after three limits, on a core all the while or asleep.
      ::close(ends[0]);
      const auto until = std::chrono::steady_clock::now() + 3s;
      volatile uint64_t n = 0;
      if (c.works) {
        while (std::chrono::steady_clock::now() < until) n = n + 1;
      } else {
        std::this_thread::sleep_until(until + 1s);
      }
      const char answer = 1;
      (void)!::write(ends[1], &answer, 1);
      ::_exit(0);
    }
    ::close(ends[1]);
    EXPECT_EQ(wait_for_busy_answer(ends[0], peer, 1s), c.answer) << (c.works ? "working" : "idle");
    ::kill(peer, SIGKILL);
    ::waitpid(peer, nullptr, 0);
    ::close(ends[0]);
  }
}

// The run's message to a worker that is still starting: more than the socket
// holds, sent while the worker works is waited for past the limit; one that
// does nothing is given up on.
TEST(BusySilence, ASendToAWorkingPeerWaitsPastTheLimitToAnIdleOneGivesUp) {
  const std::string message(4 << 20, 'm');
  const struct {
    bool works;
    bool sent;
  } cases[] = {{true, true}, {false, false}};
  for (const auto& c : cases) {
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    const pid_t peer = ::fork();
    ASSERT_GE(peer, 0);
    if (peer == 0) {
      // Reads after three limits, on a core all the while or asleep.
      ::close(ends[0]);
      const auto until = std::chrono::steady_clock::now() + 3s;
      volatile uint64_t n = 0;
      if (c.works) {
        while (std::chrono::steady_clock::now() < until) n = n + 1;
      } else {
        std::this_thread::sleep_until(until + 1s);
      }
      char buffer[1 << 16];
      while (::read(ends[1], buffer, sizeof buffer) > 0) {
      }
      ::_exit(0);
    }
    ::close(ends[1]);
    EXPECT_EQ(send_to_busy_peer(ends[0], peer, message, 1s), c.sent) << (c.works ? "working" : "idle");
    ::kill(peer, SIGKILL);
    ::waitpid(peer, nullptr, 0);
    ::close(ends[0]);
  }
}

}  // namespace
