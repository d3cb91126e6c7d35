#pragma once
// Idle tasks: work the host runs in its user-interface thread when it is idle.
// A task body may hand control back to the host's event loop for a while and
// continues after the host has handled its events.
#include <cstdint>

#include "plugin/host/HostIDs.h"
#include "plugin/host/IPMUnknown.h"

class IIdleTask : public IPMUnknown {
 public:
  virtual const char* TaskName() = 0;
  // The task body; runs once, in the host's task context.
  virtual void RunTask() = 0;
};

class IIdleTaskMgr {
 public:
  virtual ~IIdleTaskMgr() = default;
  // The host keeps a reference until the task is uninstalled.
  virtual void Install(IIdleTask* task, std::int32_t delay_ms) = 0;
  // A task waiting in a yield is ended: its yield returns and IsShuttingDown answers true.
  virtual void Uninstall(IIdleTask* task) = 0;
  // From inside RunTask: lets the host run for about `ms` milliseconds.
  virtual void Yield(IIdleTask* task, std::int32_t ms) = 0;
  virtual bool IsShuttingDown(IIdleTask* task) = 0;
};
