/*
 * Runs each idle task's body on its own thread, yet lets only one side proceed at a time, like
 * coroutines. The turn is held in current_, guarded by m_: a slot's address means that task runs,
 * null means the host does. RunDue hands the turn to a due task, and Yield or the end of the body
 * returns it to whoever gave it. Uninstall resumes a suspended body until it finishes, then
 * removes the slot.
 */
#include "plugin/host/memory/MemoryIdleTasks.h"

#include <algorithm>
#include <vector>

MemoryIdleTasks::~MemoryIdleTasks() { UninstallAll(); }

MemoryIdleTasks::slot* MemoryIdleTasks::find(IIdleTask* task) {
  for (slot& s : slots_) {
    if (s.task == task) return &s;
  }
  return nullptr;
}

const void* MemoryIdleTasks::current_context() {
  const std::thread::id me = std::this_thread::get_id();
  for (slot& s : slots_) {
    if (s.thread.joinable() && s.thread.get_id() == me) return &s;
  }
  return nullptr;
}

// Gives the turn to the slot and blocks until it comes back to `me`. Waiting releases the lock,
// which the task's thread needs in order to go on.
void MemoryIdleTasks::hand_to(std::unique_lock<std::mutex>& lock, slot* s, const void* me) {
  s->resumer = me;
  current_ = s;
  cv_.notify_all();
  cv_.wait(lock, [&] { return current_ == me; });
}

void MemoryIdleTasks::start_thread(slot* s) {
  s->st = state::running;
  s->thread = std::thread([this, s] {
    {
      std::unique_lock lock(m_);
      cv_.wait(lock, [&] { return current_ == s; });
    }
    s->task->RunTask();
    std::unique_lock lock(m_);
    s->st = state::finished;
    current_ = s->resumer;
    cv_.notify_all();
  });
}

void MemoryIdleTasks::remove(std::unique_lock<std::mutex>& lock, slot* s) {
  IIdleTask* task = s->task;
  if (s->thread.joinable()) {
    lock.unlock();
    s->thread.join();
    lock.lock();
  }
  slots_.remove_if([&](const slot& x) { return &x == s; });
  // Release may destroy the task, and a destructor that calls back into this class would block on
  // m_ if it were still held.
  lock.unlock();
  task->Release();
  lock.lock();
}

void MemoryIdleTasks::Install(IIdleTask* task, std::int32_t delay_ms) {
  std::unique_lock lock(m_);
  if (task == nullptr || find(task) != nullptr) return;
  task->AddRef();
  slot& s = slots_.emplace_back();
  s.task = task;
  s.wake = clock_.NowMs() + std::max(0, delay_ms);
}

// A task that has not started is removed without running. A waiting one is resumed with `shutting`
// set, which makes further Yield calls return at once, so its body must check IsShuttingDown and
// return or this loop never ends.
void MemoryIdleTasks::Uninstall(IIdleTask* task) {
  std::unique_lock lock(m_);
  slot* s = find(task);
  if (s == nullptr) return;
  const void* me = current_context();
  if (me == s) {
    // A body that uninstalls itself ends first; the host's loop releases it then.
    s->shutting = true;
    s->uninstall_when_done = true;
    return;
  }
  if (s->st == state::waiting || s->st == state::running) {
    s->shutting = true;
    while (s->st != state::finished) hand_to(lock, s, me);
  }
  remove(lock, s);
}

void MemoryIdleTasks::Yield(IIdleTask* task, std::int32_t ms) {
  std::unique_lock lock(m_);
  slot* s = find(task);
  if (s == nullptr || s->shutting || current_ != s) return;
  // A negative wait becomes 0, and a long one is cut to yield_cap_ms_.
  s->wake = clock_.NowMs() + std::clamp(ms, 0, yield_cap_ms_);
  s->st = state::waiting;
  current_ = s->resumer;
  cv_.notify_all();
  cv_.wait(lock, [&] { return current_ == s; });
  s->st = state::running;
}

bool MemoryIdleTasks::IsShuttingDown(IIdleTask* task) {
  std::unique_lock lock(m_);
  slot* s = find(task);
  return s == nullptr || s->shutting;
}

bool MemoryIdleTasks::RunDue() {
  std::unique_lock lock(m_);
  const std::int64_t now = clock_.NowMs();
  // Due tasks are gathered before any runs, so one that yields for 0 ms waits for the next call
  // and cannot keep this one going forever.
  std::vector<slot*> due;
  for (slot& s : slots_) {
    if ((s.st == state::not_started || s.st == state::waiting) && s.wake <= now) due.push_back(&s);
  }
  for (slot* s : due) {
    if (s->st == state::not_started) start_thread(s);
    hand_to(lock, s, nullptr);
    if (s->st == state::finished && s->uninstall_when_done) remove(lock, s);
  }
  return !due.empty();
}

std::optional<std::int64_t> MemoryIdleTasks::NextWake() {
  std::unique_lock lock(m_);
  std::optional<std::int64_t> next;
  for (const slot& s : slots_) {
    if (s.st == state::not_started || s.st == state::waiting) next = next ? std::min(*next, s.wake) : s.wake;
  }
  return next;
}

std::int32_t MemoryIdleTasks::InstalledCount() {
  std::unique_lock lock(m_);
  return static_cast<std::int32_t>(slots_.size());
}

std::int32_t MemoryIdleTasks::ActiveCount() {
  std::unique_lock lock(m_);
  std::int32_t n = 0;
  for (const slot& s : slots_) n += s.st != state::finished ? 1 : 0;
  return n;
}

bool MemoryIdleTasks::IsInstalled(IIdleTask* task) {
  std::unique_lock lock(m_);
  return find(task) != nullptr;
}

void MemoryIdleTasks::UninstallAll() {
  for (;;) {
    IIdleTask* task = nullptr;
    {
      std::unique_lock lock(m_);
      if (slots_.empty()) return;
      task = slots_.front().task;
    }
    // Called without the lock, since Uninstall locks m_ itself.
    Uninstall(task);
  }
}
