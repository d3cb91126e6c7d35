#pragma once
// The equation tool: the user draws a frame with it, and a new equation is
// started in that frame.
#include <cstdint>

#include "plugin/host/CActionComponent.h"

class VQTool : public CPMUnknown<ITool> {
 public:
  using CPMUnknown<ITool>::CPMUnknown;
  void Init(std::int32_t resource, PluginID plugin) override;
  bool IsCreationTool() override { return true; }
};

class VQTrackerRegister : public CPMUnknown<ITrackerRegister> {
 public:
  using CPMUnknown<ITrackerRegister>::CPMUnknown;
  void Register() override;
};

class VQTracker : public CPathCreationTracker {
 public:
  using CPathCreationTracker::CPathCreationTracker;
  void AddToHierarchy(const UIDRef& parent, const UIDRef& frame) override;
  ErrorCode EndCreation(const UIDRef& frame) override;

 private:
  [[maybe_unused]] std::uint8_t reserved_[28] = {};
};
