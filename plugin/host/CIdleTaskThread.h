#pragma once
// Base of an idle task whose body runs like a thread of its own: it installs
// itself with the host and yields to the host's event loop while it waits.
#include <cstdint>

#include "plugin/host/IHostSession.h"
#include "plugin/host/IIdleTask.h"

class CIdleTaskThread : public CPMUnknown<IIdleTask> {
 public:
  using CPMUnknown<IIdleTask>::CPMUnknown;
  void InstallTask(std::int32_t delay_ms) { Session()->IdleTasks()->Install(this, delay_ms); }
  void UninstallTask() { Session()->IdleTasks()->Uninstall(this); }
  void YieldToEventLoop(std::int32_t ms) { Session()->IdleTasks()->Yield(this, ms); }
  bool IsShuttingDown() { return Session()->IdleTasks()->IsShuttingDown(this); }
};
