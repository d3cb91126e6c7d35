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

// A peer on the far end of a socket pair that, after three limits of a second
// on a core all the while or asleep, answers a byte or reads all it is sent.
// Killed and waited for, with the near end closed, when it goes.
class late_peer {
 public:
  enum class then { answer, read_all };
  late_peer(bool works, then what) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends_) != 0) return;
    pid_ = ::fork();
    if (pid_ != 0) {
      ::close(ends_[1]);
      return;
    }
    ::close(ends_[0]);
    const auto until = std::chrono::steady_clock::now() + 3s;
    volatile uint64_t n = 0;
    if (works) {
      while (std::chrono::steady_clock::now() < until) n = n + 1;
    } else {
      std::this_thread::sleep_until(until + 1s);
    }
    if (what == then::answer) {
      const char answer = 1;
      (void)!::write(ends_[1], &answer, 1);
    } else {
      char buffer[1 << 16];
      while (::read(ends_[1], buffer, sizeof buffer) > 0) {
      }
    }
    ::_exit(0);
  }
  ~late_peer() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (ends_[0] >= 0) ::close(ends_[0]);
  }
  late_peer(const late_peer&) = delete;
  late_peer& operator=(const late_peer&) = delete;

  bool started() const { return pid_ > 0; }
  int fd() const { return ends_[0]; }
  pid_t pid() const { return pid_; }

 private:
  int ends_[2] = {-1, -1};
  pid_t pid_ = -1;
};

TEST(BusySilence, AWorkingPeerIsWaitedForPastTheLimitAnIdleOneIsNot) {
  for (const bool works : {true, false}) {
    const late_peer peer(works, late_peer::then::answer);
    ASSERT_TRUE(peer.started());
    EXPECT_EQ(wait_for_busy_answer(peer.fd(), peer.pid(), 1s), works ? 1 : 0) << (works ? "working" : "idle");
  }
}

// The run's message to a worker that is still starting: more than the socket
// holds, sent while the worker works is waited for past the limit; one that
// does nothing is given up on.
TEST(BusySilence, ASendToAWorkingPeerWaitsPastTheLimitToAnIdleOneGivesUp) {
  const std::string message(4 << 20, 'm');
  for (const bool works : {true, false}) {
    const late_peer peer(works, late_peer::then::read_all);
    ASSERT_TRUE(peer.started());
    EXPECT_EQ(send_to_busy_peer(peer.fd(), peer.pid(), message, 1s), works) << (works ? "working" : "idle");
  }
}

}  // namespace
