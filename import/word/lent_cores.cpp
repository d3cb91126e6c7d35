#include "import/word/lent_cores.h"

#include <pthread.h>
#include <sys/resource.h>

#include <algorithm>
#include <utility>

namespace {

// A borrowed thread converts what the importing thread would: its stack is as
// deep as the main thread's, which the equation limits are made for.
size_t helper_stack_size() {
  constexpr size_t k_least = 8u << 20;
  constexpr size_t k_most = 256u << 20;
  rlimit limit{};
  if (::getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return k_least;
  return std::clamp(static_cast<size_t>(limit.rlim_cur), k_least, k_most);
}

lent_cores*& current() {
  static lent_cores* cores = nullptr;
  return cores;
}

}  // namespace

void spare_core_set::clear() {
  for (std::atomic<uint64_t>& w : words_) w.store(0);
}

bool spare_core_set::lend(int cpu) {
  if (cpu < 0 || static_cast<size_t>(cpu) >= k_words * 64) return false;
  words_[static_cast<size_t>(cpu) / 64].fetch_or(uint64_t{1} << (cpu % 64));
  return true;
}

int spare_core_set::take() {
  for (size_t k = 0; k < k_words; ++k) {
    for (uint64_t w = words_[k].load(); w != 0;) {
      const int bit = __builtin_ctzll(w);
      if (words_[k].compare_exchange_weak(w, w & ~(uint64_t{1} << bit))) return static_cast<int>(k * 64) + bit;
    }
  }
  return -1;
}

size_t spare_core_set::count() const {
  size_t n = 0;
  for (const std::atomic<uint64_t>& w : words_) n += static_cast<size_t>(__builtin_popcountll(w.load()));
  return n;
}

struct lent_cores::helper {
  lent_cores* owner = nullptr;
  pthread_t thread{};
  int core = -1;  // the core it borrowed for its work
  std::function<void()> work;  // empty while it waits
  std::function<void()> done;
};

lent_cores::lent_cores(spare_core_set& spare, const cpu_set_t* cores) : spare_(spare) {
  CPU_ZERO(&cores_);
  if (cores != nullptr) cores_ = *cores;
  else if (::sched_getaffinity(0, sizeof cores_, &cores_) != 0) CPU_ZERO(&cores_);
}

lent_cores::~lent_cores() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ending_ = true;
  }
  wake_.notify_all();
  for (const std::unique_ptr<helper>& h : helpers_) ::pthread_join(h->thread, nullptr);
}

bool lent_cores::run_on_spare_core(std::function<void()> work, std::function<void()> done) {
  if (!work) return false;
  const int core = spare_.take();
  if (core < 0) return false;
  std::unique_lock<std::mutex> lock(mutex_);
  helper* idle = nullptr;
  for (const std::unique_ptr<helper>& h : helpers_)
    if (!h->work) idle = h.get();
  if (idle == nullptr) {
    auto fresh = std::make_unique<helper>();
    fresh->owner = this;
    pthread_attr_t attr;
    bool started = ::pthread_attr_init(&attr) == 0;
    if (started) {
      ::pthread_attr_setstacksize(&attr, helper_stack_size());
      // A batch worker runs on one core; its borrowed threads run where the run may.
      if (CPU_COUNT(&cores_) > 0) ::pthread_attr_setaffinity_np(&attr, sizeof cores_, &cores_);
      started = ::pthread_create(&fresh->thread, &attr, &lent_cores::thread_main, fresh.get()) == 0;
      ::pthread_attr_destroy(&attr);
    }
    if (!started) {
      spare_.lend(core);
      return false;
    }
    idle = fresh.get();
    helpers_.push_back(std::move(fresh));
  }
  // Placed before it wakes: a thread woken on the core it last ran on, busy
  // now with a worker, waited there for its turn before it could move.
  place_on(idle->thread, core);
  idle->core = core;
  idle->work = std::move(work);
  idle->done = std::move(done);
  works_lent_.fetch_add(1);
  lock.unlock();
  wake_.notify_all();
  return true;
}

void* lent_cores::thread_main(void* self) {
  helper& h = *static_cast<helper*>(self);
  h.owner->serve(h);
  return nullptr;
}

void lent_cores::serve(helper& h) {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return ending_ || h.work; });
    if (!h.work) return;  // ending, with nothing left to run
    const std::function<void()> work = std::move(h.work);
    const std::function<void()> done = std::move(h.done);
    const int core = h.core;
    h.work = [] {};  // taken: not idle until it is done
    lock.unlock();
    work();
    // The core is spare before the borrower hears that its work is done:
    // a borrower that waits for its work leaves no core taken behind it.
    spare_.lend(core);
    if (done) done();
    lock.lock();
    h.work = nullptr;
  }
}

void lent_cores::place_on(pthread_t thread, int core) const {
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(core, &one);
  // A core this process may not run on (a lender's elsewhere): where it may.
  if (::pthread_setaffinity_np(thread, sizeof one, &one) != 0 && CPU_COUNT(&cores_) > 0)
    ::pthread_setaffinity_np(thread, sizeof cores_, &cores_);
}

lent_cores* borrowed_cores() { return current(); }

scoped_lent_cores::scoped_lent_cores(lent_cores* cores) : previous_(current()) { current() = cores; }

scoped_lent_cores::~scoped_lent_cores() { current() = previous_; }
