#pragma once
// How busy each core of the machine is, from the system's count of the time
// each core spent on work and idle (Linux /proc/stat). Two readings some time
// apart tell how much of each core other programs left free in between: a
// batch run that starts a worker on a core another program holds gets half of
// it, and pays the worker's start all the same.
#include <cstdint>
#include <string_view>
#include <vector>

namespace vq::platform {

// Clock ticks of one core since the machine started.
struct core_ticks {
  uint64_t busy = 0;  // user, system, interrupts and time taken by the host (steal)
  uint64_t idle = 0;  // idle and waiting for a disk
};

// Ticks of every core, by core number; a core the text does not name has none.
struct core_times {
  std::vector<core_ticks> cores;
};

// The per-core lines ("cpuN user nice system idle iowait irq softirq steal ...")
// of a /proc/stat text; lines of another form are passed over.
core_times parse_core_times(std::string_view stat_text);

// The machine's reading now; empty where /proc/stat cannot be read.
core_times read_core_times();

// The share of `core` that was busy between two readings, 0 to 1; -1 when
// the core was not counted in both, or no tick passed on it.
double core_busy_share(const core_times& before, const core_times& after, int core);

// Clock ticks process `pid` has run, in user and system mode, from the text
// of its /proc/<pid>/stat; 0 when it cannot be read.
uint64_t parse_process_ticks(std::string_view stat_text);
uint64_t read_process_ticks(int pid);

}  // namespace vq::platform
