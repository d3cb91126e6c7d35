#pragma once
// The start-up service: loads both preference files when the host starts.
#include "plugin/host/IEvents.h"

class VQStartupShutdown : public CPMUnknown<IStartupShutdownService> {
 public:
  using CPMUnknown<IStartupShutdownService>::CPMUnknown;
  void Startup() override;
  void Shutdown() override {}
};
