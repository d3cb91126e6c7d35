#pragma once
// Cores a Word import may borrow to convert a document's Office Math equations
// side by side. A batch run's workers lend theirs once no file is left for
// them, so that the documents still converting at the end of a run end sooner;
// elsewhere nothing is lent and every equation converts on the importing thread.
//
// The spare cores are named in a `spare_core_set`, which the lenders share
// (across processes, when it lies in shared memory): a lender names the core
// it leaves idle, a borrower takes one named core and runs its work there.
// Borrowed work that ran wherever the system put it met the lenders' cores
// busy with the workers still converting, and took turns with them on one
// core while another core stood idle. The threads that run borrowed work stay
// for the next, so that what a thread makes ready once (the compiled
// stylesheet, the parsers) serves every equation it converts.
#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <cstddef>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// Cores lent now, one bit for each by its number in the system. Lock-free, so
// that it serves processes that share its memory.
class spare_core_set {
 public:
  spare_core_set() { clear(); }
  spare_core_set(const spare_core_set&) = delete;
  spare_core_set& operator=(const spare_core_set&) = delete;

  void clear();
  // Lends core `cpu`; false when no core has that number.
  bool lend(int cpu);
  // Takes a lent core: its number, or -1 when none is lent.
  int take();
  size_t count() const;

 private:
  static constexpr size_t k_words = CPU_SETSIZE / 64;
  static_assert(std::atomic<uint64_t>::is_always_lock_free);
  std::atomic<uint64_t> words_[k_words];
};

class lent_cores {
 public:
  // Threads run on the core they borrowed, or on the cores of `cores` (the
  // process's own when empty) where they may not run there.
  explicit lent_cores(spare_core_set& spare, const cpu_set_t* cores = nullptr);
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
  // Has `thread` run on `core` from now on.
  void place_on(pthread_t thread, int core) const;
  spare_core_set& spare_;
  cpu_set_t cores_;  // none: where the process may run
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<std::unique_ptr<helper>> helpers_;  // each waits while its `work` is empty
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
