#pragma once
// Batch workers are forked by a small process of their own, the fork server,
// which the program forks first thing in main, while it runs one thread. A
// process forked while another of its threads holds a lock (the allocator's,
// the toolkit's, a font library's) holds that lock for ever: a worker forked
// from the editor, whose toolkit runs threads of its own, could get stuck at
// its first file. The fork server runs one thread all its life, so a worker
// forked from it holds no lock; it readies itself for a run's kinds of files
// before it forks (batch_warm_up.h), each kind once, so that every worker
// starts warm.
//
// The fork server ends with the program, and its workers with it. A run
// whose program has no fork server (never started, ended, or a process forked
// from the one that started it) forks its workers itself.
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <string_view>

#include "platform/file_descriptor.h"

class file_claims;
class office_math_exchange;

// Starts this process's fork server; a second call (once the first has
// ended) starts another. Only while this process runs one thread.
void start_batch_fork_server();
// The fork server's process id, or -1 when this process has none.
pid_t batch_fork_server_pid();
// In a process forked from the program otherwise (a worker it forked itself):
// lets go of its copy of the fork server's socket, which would keep the fork
// server from seeing the program's end.
void leave_batch_fork_server();

// Heap a new worker copies at its start at most (see forked_heap.h), whoever forks it.
inline constexpr size_t k_worker_heap_copy_bound = 16u << 20;

// What a new worker is started with: its end of its socket, the run's shared
// memory, its slot and core, and the run message (what the fork server
// readies itself for).
struct batch_fork_request {
  int socket = -1;
  const file_claims* claims = nullptr;
  const office_math_exchange* exchange = nullptr;
  size_t slot = 0;
  int core = -1;
  std::string_view run;
};

// Has the fork server ready itself for the run message `run` (a run does it
// before it times its first worker's start); false when there is no fork
// server or it did not answer within `limit` (it is taken as gone).
bool ready_batch_fork_server(std::string_view run, std::chrono::milliseconds limit);
// Has the fork server start a worker; its process id, with a descriptor of
// the process in `pidfd` (the fork server collects its workers as they end,
// so the id alone may name another process later), or -1 when there is no
// fork server, it did not answer within `limit` (it is taken as gone), or the
// worker ended before it could be held.
pid_t fork_batch_worker(const batch_fork_request& request, std::chrono::milliseconds limit,
                        vq::platform::unique_fd& pidfd);

// In a new worker (batch_workers.cpp): converts the files of each run its
// socket brings until the socket closes; never returns.
[[noreturn]] void serve_batch_worker(int fd, size_t slot, file_claims& claims, office_math_exchange& exchange);

// In a new worker, right after the fork, before it writes to the pages it
// shares: runs only on `core` from now on (none: -1). A worker that moved
// between cores had each copy of a page it shares (its first write to it)
// flushed from every core it had run on, with an interrupt to each and a wait
// for them all: on a busy virtual machine that was most of a worker's time.
void pin_batch_worker(int core);
