/*
 * Gives plug-in classes ready bases for objects the host calls, such as action components,
 * trackers and commands, with neutral answers where one is possible, so that a subclass overrides
 * just what it needs. Right clicks and new frames are instead passed on to the host through the
 * session.
 */
#pragma once
// Bases of action components, action filters, dynamic menus, event handlers,
// tools, trackers, responders, service providers and commands: implementations
// with the default answers of the host.
#include <vector>

#include "plugin/host/IActions.h"
#include "plugin/host/ICommandProcessor.h"
#include "plugin/host/IEvents.h"
#include "plugin/host/IHostSession.h"

class CActionComponent : public CPMUnknown<IActionComponent> {
 public:
  using CPMUnknown<IActionComponent>::CPMUnknown;
  void UpdateActionEnabling(IActionContext*, std::vector<ActionState>&) override {}
  void HandleAction(IActionContext*, ActionID) override {}
};

class CEventHandler : public CPMUnknown<IEventHandler> {
 public:
  using CPMUnknown<IEventHandler>::CPMUnknown;
  // An override that still wants the host's context menu has to call this one.
  bool RButtonDn(const HostEvent& event) override { return Session()->EventHandlers()->DefaultRButtonDn(event); }
  bool LButtonDblClk(const HostEvent&) override { return false; }
};

class CPathCreationTracker : public CPMUnknown<ITracker> {
 public:
  using CPMUnknown<ITracker>::CPMUnknown;
  void AddToHierarchy(const UIDRef& parent, const UIDRef& frame) override {
    Session()->Commands()->AddToHierarchy(parent, frame);
  }
  ErrorCode EndCreation(const UIDRef&) override { return kSuccess; }
};

// Respond stays pure virtual here, so a concrete subclass must define it.
class CResponder : public CPMUnknown<IResponder> {
 public:
  using CPMUnknown<IResponder>::CPMUnknown;
};

class CServiceProvider : public CPMUnknown<IServiceProvider> {
 public:
  using CPMUnknown<IServiceProvider>::CPMUnknown;
};

class Command : public CPMUnknown<ICommand> {
 public:
  using CPMUnknown<ICommand>::CPMUnknown;
  // Hands out the member itself, so items a caller adds stay with the command.
  UIDList& ItemList() override { return items_; }
  bool SetData(const std::uint8_t*, std::int32_t) override { return false; }
  void Do() override {}
  void DoNotify() override {}
  PMString Name() override { return {}; }

 private:
  UIDList items_;
};
