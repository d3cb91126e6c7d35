#pragma once
// Worker processes kept from one batch run for the next. Starting a worker
// costs it tens of milliseconds before its first file (the fork, then every
// page of the program, the fonts and the parsers it touches again), as much
// as converting a few hundred equations: a worker that stays, waiting for the
// next run, converts that run's files from its first millisecond. A kept
// worker is a copy of this process as it was when the worker started, so the
// pool lets its workers go once anything a conversion reads from the process
// may have changed since (the options, the user settings, the profile).
// The pool's owner keeps it as long as workers may be wanted again; its end
// ends every worker.
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "import/word/office_math_exchange.h"
#include "platform/file_descriptor.h"
#include "platform/shared_memory_file.h"
#include "platform/core_load.h"

// What the run and its workers share, in memory that stays shared after fork:
// the index of the next file nobody has taken, and the file each worker took
// last and when. A worker takes its next file itself, without asking the run
// and waiting for its answer; the run reads which file a worker that died had,
// and how long a worker has been on its file. A worker that finds no file left
// converts the Word equations the others offer (office_math_exchange.h).
class file_claims {
 public:
  explicit file_claims(size_t workers);
  // In a worker started by the fork server: the claims in `fd` (see fd()).
  file_claims(size_t workers, int fd);
  file_claims(const file_claims&) = delete;
  file_claims& operator=(const file_claims&) = delete;

  bool ready() const { return board_ != nullptr; }
  size_t slots() const { return slots_; }
  // The memory's file, which a process that did not fork from this one maps.
  int fd() const { return memory_.fd(); }
  // A new run: its first file is `first`.
  void start_at(uint32_t first) { board_->next.store(first); }
  // The next file for worker `slot`; false when every file is taken.
  bool take(size_t slot, uint32_t files, uint32_t& index) {
    index = board_->next.fetch_add(1);
    if (index >= files) return false;
    taken_at_[slot].store(std::chrono::steady_clock::now().time_since_epoch().count());
    taken_[slot].store(index);
    return true;
  }
  void clear(size_t slot) { taken_[slot].store(k_none); }
  // No worker takes another file.
  void close(uint32_t files) { board_->next.store(files); }
  uint32_t next() const { return board_->next.load(); }
  // The file worker `slot` took last; k_none before its first.
  uint32_t taken(size_t slot) const { return taken_[slot].load(); }
  // When worker `slot` took that file (the steady clock is the system's
  // monotonic clock, the same in every process).
  std::chrono::steady_clock::time_point taken_at(size_t slot) const {
    return std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(taken_at_[slot].load()));
  }
  static constexpr uint32_t k_none = 0xFFFFFFFFu;

 private:
  struct board {
    std::atomic<uint32_t> next{0};
  };
  using ticks = std::chrono::steady_clock::rep;
  static_assert(std::atomic<uint32_t>::is_always_lock_free && std::atomic<ticks>::is_always_lock_free);
  // The board, then each slot's time of taking, then each slot's file.
  static constexpr size_t k_times_at = (sizeof(board) + alignof(std::atomic<ticks>) - 1) /
                                       alignof(std::atomic<ticks>) * alignof(std::atomic<ticks>);
  static size_t bytes(size_t workers) {
    return k_times_at + workers * (sizeof(std::atomic<ticks>) + sizeof(std::atomic<uint32_t>));
  }
  bool locate();

  size_t slots_;
  vq::platform::shared_memory_file memory_;
  board* board_ = nullptr;
  std::atomic<ticks>* taken_at_ = nullptr;
  std::atomic<uint32_t>* taken_ = nullptr;
};

// The bound new pools name slow files by: ten seconds. The test programs raise
// it, since on a busy machine any file may keep its worker that long, and
// they compare a run's summary whole; a test of the naming sets its pool's.
std::chrono::milliseconds& default_slow_file_bound();

class batch_worker_pool {
 public:
  // Slots for at most `max_workers` workers.
  explicit batch_worker_pool(size_t max_workers = k_max_workers);
  ~batch_worker_pool();
  batch_worker_pool(const batch_worker_pool&) = delete;
  batch_worker_pool& operator=(const batch_worker_pool&) = delete;

  // Workers waiting for a run (some may have died since).
  size_t idle_workers() const { return idle_.size(); }
  // The same, once the workers of a process that has changed since they
  // started are let go.
  size_t ready_workers();
  // Worker processes started over the pool's life.
  int32_t workers_started() const { return started_; }
  // Ends every waiting worker and waits for it.
  void clear();

  static constexpr size_t k_max_workers = 256;

  // How long a worker that owes the run a message may send none: one silent
  // that long that then does not run on a core for as long again (or runs,
  // silent, five times as long) is taken as stuck, ended, and its file
  // reported as failed. A worker forked while another thread held a lock (the
  // allocator's, a font library's) may wait for it for ever. The same bounds
  // the run's sends to a worker, and the wait for one to end once let go.
  std::chrono::milliseconds silence_limit() const { return silence_limit_; }
  void set_silence_limit(std::chrono::milliseconds limit) { silence_limit_ = limit; }

  // A worker on one file this long no longer counts among the run's workers:
  // while files are left, the run starts another in its place (within the
  // cores it may use), so that one slow file does not hold the others.
  std::chrono::milliseconds held_file_bound() const { return held_file_bound_; }
  void set_held_file_bound(std::chrono::milliseconds bound) { held_file_bound_ = bound; }
  // A file that kept its worker this long is named in the run's summary; a
  // new pool takes default_slow_file_bound().
  std::chrono::milliseconds slow_file_bound() const { return slow_file_bound_; }
  void set_slow_file_bound(std::chrono::milliseconds bound) { slow_file_bound_ = bound; }

 private:
  friend class batch_workers;

  // A worker is signalled and watched through its pidfd, taken while its id
  // could not be another's: once it ended and was collected (the fork server
  // collects its workers at once) the id may be any process's.
  struct kept_worker {
    pid_t pid = -1;
    vq::platform::unique_fd pidfd{};
    int fd = -1;  // the run's end of the worker's socket
    size_t slot = 0;
  };

  file_claims& claims() { return claims_; }
  office_math_exchange& exchange() { return exchange_; }
  // Waiting workers of the first `slots` slots: those a run of that many workers takes.
  size_t idle_in_slots(size_t slots) const;
  size_t idle_in_slot(size_t slot) const { return idle_in_slots(slot + 1) - idle_in_slots(slot); }
  // The waiting worker of `slot`, taken out of the pool; pid -1 when there is
  // none or it has died.
  kept_worker take(size_t slot);
  void keep(pid_t pid, vq::platform::unique_fd pidfd, int fd, size_t slot);
  void note_started() { ++started_; }
  // In a new worker: closes the run's ends of every other worker's socket,
  // so that only the run holds them and a worker sees its socket close.
  void close_in_child() const;

  // Closes the run's end of a worker's socket, which ends the worker (a
  // waiting one reads the end, one still converting cannot report), and waits
  // for it, killing it once `limit` passed, and collects it if this process
  // forked it; pid and fd become -1, pidfd is closed.
  static void end_worker(pid_t& pid, vq::platform::unique_fd& pidfd, int& fd, std::chrono::milliseconds limit);
  void end_worker(pid_t& pid, vq::platform::unique_fd& pidfd, int& fd) const {
    end_worker(pid, pidfd, fd, silence_limit_);
  }
  // Whether the worker `pidfd` holds has ended (or none is held).
  static bool ended(const vq::platform::unique_fd& pidfd);
  static void kill_worker(const vq::platform::unique_fd& pidfd);

  file_claims claims_;
  office_math_exchange exchange_;  // shared with the workers, like the claims
  std::vector<kept_worker> idle_;
  int32_t started_ = 0;
  std::chrono::milliseconds silence_limit_ = std::chrono::minutes(1);
  std::chrono::milliseconds held_file_bound_ = std::chrono::seconds(1);
  std::chrono::milliseconds slow_file_bound_ = default_slow_file_bound();
  // What the last run that chose its workers learnt: a new worker's start, and
  // the cores' load when it ended (the next run tells from it how busy they
  // were in between).
  double start_ms_ = 0;
  vq::platform::core_times load_after_run_;
  struct process_state;
  std::unique_ptr<process_state> state_;  // what the process was when the waiting workers started
};
