/*
 * Bounds waits on another process by its progress instead of by time alone. Both entry points go
 * through one poll loop, which gives up after a round in which the peer's tick count stood still.
 */
#include "batch/convert/busy_silence.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>

#include "platform/core_load.h"

namespace {

// Waits for `events` on `fd`, on past `limit` while `peer` runs.
int wait_for_busy_peer(int fd, short events, pid_t peer, std::chrono::milliseconds limit) {
  using clock = std::chrono::steady_clock;
  const clock::time_point start = clock::now();
  // poll takes an int and waits forever on a negative value, so the limit is clamped.
  const auto bound = static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(limit.count(), 0, INT_MAX));
  uint64_t ticks = vq::platform::read_process_ticks(peer);
  for (;;) {
    pollfd answer{fd, events, 0};
    int ready;
    do ready = ::poll(&answer, 1, bound);
    while (ready < 0 && errno == EINTR);
    if (ready != 0) return ready;
    const uint64_t now = vq::platform::read_process_ticks(peer);
    // With a limit of 2 s, a peer that keeps running is given up at 10 s.
    if (now == 0 || now == ticks || clock::now() - start >= limit * k_busy_silence_factor) return 0;
    ticks = now;
  }
}

}  // namespace

int wait_for_busy_answer(int fd, pid_t peer, std::chrono::milliseconds limit) {
  return wait_for_busy_peer(fd, POLLIN, peer, limit);
}

bool send_to_busy_peer(int fd, pid_t peer, std::string_view bytes, std::chrono::milliseconds limit) {
  while (!bytes.empty()) {
    // MSG_DONTWAIT makes a full buffer return EAGAIN, so waiting stays in the bounded loop;
    // MSG_NOSIGNAL turns a gone peer into an error instead of SIGPIPE.
    const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (wait_for_busy_peer(fd, POLLOUT, peer, limit) != 1) return false;
    } else {
      return false;
    }
  }
  return true;
}
