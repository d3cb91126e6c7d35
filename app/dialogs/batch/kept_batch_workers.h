#pragma once
// The batch workers the editor keeps from one Convert run for the next. A
// kept worker that waited for a run long enough ends by itself; while any
// wait, a timer collects those that ended, so that none stays behind as a
// zombie process until the next run or the editor's exit.
#include <chrono>
#include <memory>

#include <wx/timer.h>

class batch_worker_pool;

class kept_batch_workers {
 public:
  explicit kept_batch_workers(std::chrono::milliseconds check_every = std::chrono::minutes(1));
  ~kept_batch_workers();  // ends every worker
  kept_batch_workers(const kept_batch_workers&) = delete;
  kept_batch_workers& operator=(const kept_batch_workers&) = delete;

  batch_worker_pool& pool() { return *pool_; }
  // After a run: looks out for the workers it left waiting, if any.
  void watch();
  // Collects the workers that ended and lets go those the process has changed
  // under (see batch_worker_pool::ready_workers); stops looking once none waits.
  void check();
  bool watching() const { return timer_.IsRunning(); }
  // How often the workers are looked at from now on.
  void check_every(std::chrono::milliseconds period);

 private:
  std::unique_ptr<batch_worker_pool> pool_;
  wxTimer timer_;
  std::chrono::milliseconds period_;
};
