#include "batch/convert/batch_worker_choice.h"

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

namespace {

// Ticks (of 10 ms) a core must have counted between two readings for its
// share of busy time to say anything.
constexpr double k_least_ticks_per_core = 5;

}  // namespace

size_t batch_workers_wanted(const batch_run_pace& p) {
  // Waiting workers cost nothing to start.
  size_t want = p.running + p.waiting;
  if (p.file_ms > 0 && p.start_ms > 0) {
    // k workers finish W of work, the new ones starting S late, at
    // (W + new S) / k: a new one converts for (W - running S) / k, which must
    // be at least its start.
    const double work = static_cast<double>(p.files_left) * p.file_ms;
    const double room = work / p.start_ms - 2.0 * static_cast<double>(want);
    if (room >= 1) want += static_cast<size_t>(std::min(room, 1e6));
  }
  want = std::max<size_t>(want, 1);
  want = std::min(want, p.running + p.files_left);
  want = std::min(want, std::max<size_t>(p.free_cores, 1));
  return std::max(want, p.running);
}

std::vector<int> allowed_cores() {
  std::vector<int> out;
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
      if (CPU_ISSET(cpu, &allowed)) out.push_back(cpu);
  }
  if (out.empty())
    for (unsigned cpu = 0; cpu < std::max(1u, std::thread::hardware_concurrency()); ++cpu)
      out.push_back(static_cast<int>(cpu));
  return out;
}

size_t free_cores(const vq::platform::core_times& before, const vq::platform::core_times& after,
                  const std::vector<int>& allowed, double ours, std::vector<int>* idlest) {
  std::vector<std::pair<double, int>> shares;
  double busy = 0, ticks = 0;
  for (int core : allowed) {
    const double share = vq::platform::core_busy_share(before, after, core);
    if (share >= 0) {
      const auto& a = before.cores[static_cast<size_t>(core)];
      const auto& b = after.cores[static_cast<size_t>(core)];
      ticks += static_cast<double>((b.busy - a.busy) + (b.idle - a.idle));
      busy += share;
    }
    shares.emplace_back(share < 0 ? 0 : share, core);
  }
  std::stable_sort(shares.begin(), shares.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  if (idlest) {
    idlest->clear();
    for (const auto& s : shares) idlest->push_back(s.second);
  }
  const size_t all = allowed.size();
  if (all == 0 || ticks < k_least_ticks_per_core * static_cast<double>(all)) return 0;
  const double others = std::max(0.0, busy - ours);
  const double left = static_cast<double>(all) - std::floor(others + 0.5);
  return static_cast<size_t>(std::max(1.0, left));
}
