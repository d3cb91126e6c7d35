#pragma once
// How many workers a batch run that chooses its own has. A new worker costs
// tens of milliseconds before it converts at the others' pace (the fork, then
// every page of the program, the fonts and the parsers it touches again), and
// several times that on a busy machine; a worker on a core another program
// holds converts at half pace and slows that program too. A run starts one
// worker, times it, and starts more only while the files left pay for their
// start, and only on cores other programs leave free.
#include <cstddef>
#include <vector>

#include "platform/core_load.h"

// What a run knows when it decides.
struct batch_run_pace {
  size_t files_left = 0;  // files no worker has taken yet
  size_t running = 0;     // workers converting this run's files
  size_t waiting = 0;     // workers kept from an earlier run, not taken yet: they start nothing
  double file_ms = 0;     // a file's time in a worker (0: not measured yet)
  double start_ms = 0;    // a new worker's time before it converts at that pace (0: not measured yet)
  size_t free_cores = 1;  // cores this run may use that other programs leave free
};

// Workers the run should have, those running included: every waiting worker,
// then new ones while each would convert at least as long as its start takes
// (the files left, shared among all, outlast two starts of each running
// worker and one of each new one). Never fewer than are running, never more
// than the free cores (at least one) nor a worker per file.
size_t batch_workers_wanted(const batch_run_pace& pace);

// The cores this process may run on.
std::vector<int> allowed_cores();

// Cores of `allowed` that other programs left free between two readings,
// while our own workers kept `ours` cores busy: at least one, or 0 when the
// readings span too few ticks to tell. `idlest` gets the allowed cores,
// idlest first, where new workers go.
size_t free_cores(const vq::platform::core_times& before, const vq::platform::core_times& after,
                  const std::vector<int>& allowed, double ours, std::vector<int>* idlest = nullptr);
