#pragma once
// Paste with aligned equations: a filter sends the host's Paste to the
// plug-in's component, which runs the host's own paste and then aligns the
// baselines of the equations the paste brought in.
#include "plugin/host/CActionComponent.h"

class VQPasteActionFilter : public CPMUnknown<IActionFilter> {
 public:
  using CPMUnknown<IActionFilter>::CPMUnknown;
  void RedirectAction(ClassID& component, ActionID action) override;
};

class VQPasteActionComponent : public CActionComponent {
 public:
  using CActionComponent::CActionComponent;
  ~VQPasteActionComponent() override;
  void UpdateActionEnabling(IActionContext* context, std::vector<ActionState>& actions) override;
  void HandleAction(IActionContext* context, ActionID action) override;

 private:
  // The host's own component of the action; made on first use.
  bool ensure_host_component();
  IActionComponent* host_component_ = nullptr;
};
