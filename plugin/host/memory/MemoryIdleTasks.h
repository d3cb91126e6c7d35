#pragma once
// Idle tasks of the in-memory host. Each task body runs on a thread of its own,
// but only while the host hands it the turn: the host's loop and the task
// bodies never run at the same time, as if all ran in one user-interface thread.
#include <condition_variable>
#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <thread>

#include "plugin/host/IIdleTask.h"
#include "plugin/host/memory/MemoryClock.h"

class MemoryIdleTasks : public IIdleTaskMgr {
 public:
  explicit MemoryIdleTasks(MemoryClock& clock) : clock_(clock) {}
  ~MemoryIdleTasks() override;

  void Install(IIdleTask* task, std::int32_t delay_ms) override;
  void Uninstall(IIdleTask* task) override;
  void Yield(IIdleTask* task, std::int32_t ms) override;
  bool IsShuttingDown(IIdleTask* task) override;

  // The host's loop: runs every task that is due, one turn each; true when one ran.
  bool RunDue();
  // When the next waiting task is due (clock milliseconds); none when no task waits.
  std::optional<std::int64_t> NextWake();
  std::int32_t InstalledCount();
  // Tasks not yet finished (started or not).
  std::int32_t ActiveCount();
  bool IsInstalled(IIdleTask* task);
  // A yield waits at most this long (tests make the host's turns short).
  void SetYieldCap(std::int32_t ms) { yield_cap_ms_ = ms; }
  // Ends every task.
  void UninstallAll();

 private:
  enum class state { not_started, running, waiting, finished };
  struct slot {
    IIdleTask* task = nullptr;
    state st = state::not_started;
    std::int64_t wake = 0;
    bool shutting = false;
    bool uninstall_when_done = false;
    const void* resumer = nullptr;
    std::thread thread;
  };

  slot* find(IIdleTask* task);
  const void* current_context();
  // Gives the turn to a task and waits until it comes back to `me`.
  void hand_to(std::unique_lock<std::mutex>& lock, slot* s, const void* me);
  void start_thread(slot* s);
  void remove(std::unique_lock<std::mutex>& lock, slot* s);

  MemoryClock& clock_;
  std::mutex m_;
  std::condition_variable cv_;
  const void* current_ = nullptr;  // who runs: null is the host's loop
  std::list<slot> slots_;
  std::int32_t yield_cap_ms_ = 1 << 30;
};
