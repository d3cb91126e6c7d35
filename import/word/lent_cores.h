#pragma once
// Cores a Word import may borrow to convert a document's Office Math equations
// side by side. A batch run's workers lend theirs once no file is left for
// them, so that the documents still converting at the end of a run end sooner;
// elsewhere nothing is lent and every equation converts on the importing thread.
//
// The spare cores are counted in `spare`, which the lenders share (across
// processes, when it lies in shared memory): one more for each core lent, one
// less for each taken. The threads that run borrowed work stay for the next,
// so that what a thread makes ready once (the compiled stylesheet, the
// parsers) serves every equation it converts.
#include <sched.h>

#include <atomic>
#include <cstddef>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

class lent_cores {
 public:
  // Threads run on the cores of `cores` (the process's own when empty).
  explicit lent_cores(std::atomic<int32_t>& spare, const cpu_set_t* cores = nullptr);
  ~lent_cores();  // waits for the work running, then ends the threads
  lent_cores(const lent_cores&) = delete;
  lent_cores& operator=(const lent_cores&) = delete;

  // Runs `work` on a thread of its own when a core is spare now; when it
  // returns the core is spare again, and then `done` runs. False (and neither
  // runs) when no core is spare. The caller catches what `work` throws.
  bool run_on_spare_core(std::function<void()> work, std::function<void()> done);

  // Works run on a spare core so far.
  size_t works_lent() const { return works_lent_.load(); }

 private:
  struct helper;
  static void* thread_main(void* self);
  void serve(helper& h);
  bool take_core();

  std::atomic<int32_t>& spare_;
  cpu_set_t cores_;  // none: where the process may run
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<helper*> helpers_;  // owned; each waits while its `work` is empty
  bool ending_ = false;
  std::atomic<size_t> works_lent_{0};
};

// The cores this process's imports borrow from; null when none are lent.
lent_cores* borrowed_cores();

// Lends `cores` to the imports of this process while it lives; the cores lent
// before come back at its end.
class scoped_lent_cores {
 public:
  explicit scoped_lent_cores(lent_cores* cores);
  ~scoped_lent_cores();
  scoped_lent_cores(const scoped_lent_cores&) = delete;
  scoped_lent_cores& operator=(const scoped_lent_cores&) = delete;

 private:
  lent_cores* previous_;
};
