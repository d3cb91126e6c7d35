#include "batch/convert/busy_silence.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>

#include "platform/core_load.h"

int wait_for_busy_answer(int fd, pid_t peer, std::chrono::milliseconds limit) {
  using clock = std::chrono::steady_clock;
  const clock::time_point start = clock::now();
  const auto bound = static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(limit.count(), 0, INT_MAX));
  uint64_t ticks = vq::platform::read_process_ticks(peer);
  for (;;) {
    pollfd answer{fd, POLLIN, 0};
    int ready;
    do ready = ::poll(&answer, 1, bound);
    while (ready < 0 && errno == EINTR);
    if (ready != 0) return ready;
    const uint64_t now = vq::platform::read_process_ticks(peer);
    if (now == 0 || now == ticks || clock::now() - start >= limit * k_busy_silence_factor) return 0;
    ticks = now;
  }
}
