#pragma once
// Actions (what menus, context menus and shortcuts run) and the menus that
// show them.
#include <cstdint>
#include <string>
#include <vector>

#include "plugin/host/HostIDs.h"
#include "plugin/host/IPMUnknown.h"

class IActionContext {
 public:
  virtual ~IActionContext() = default;
  // The suite of the context's selection, with a reference; null when none.
  virtual IPMUnknown* QuerySuite(PMIID iid) = 0;
};

struct ActionState {
  ActionID id = 0;
  bool enabled = false;
};

class IActionComponent : public IPMUnknown {
 public:
  virtual void UpdateActionEnabling(IActionContext* context, std::vector<ActionState>& actions) = 0;
  virtual void HandleAction(IActionContext* context, ActionID action) = 0;
};

class IActionFilter : public IPMUnknown {
 public:
  virtual void RedirectAction(ClassID& component, ActionID action) = 0;
};

class IDynamicMenu : public IPMUnknown {
 public:
  virtual void RebuildMenu() = 0;
};

class IActionMgr {
 public:
  virtual ~IActionMgr() = default;
  virtual bool RegisterAction(ActionID id, ClassID component, const std::string& name, const std::string& area,
                              bool enabled, ActionEnabling enabling) = 0;
  // Gives a registered action another name (its menu entries show the new one).
  virtual void SetActionName(ActionID id, const std::string& name) = 0;
  virtual void RemoveAction(ActionID id) = 0;
  virtual bool HasAction(ActionID id) = 0;
  virtual std::string GetActionName(ActionID id) = 0;
  virtual std::int32_t CountActions() = 0;
  // Menus.
  virtual void AddMenuItem(ActionID id, const std::string& path, double position) = 0;
  virtual void RemoveMenuItem(ActionID id, const std::string& path) = 0;
  // Every menu entry of the action.
  virtual void RemoveMenuItemsOfAction(ActionID id) = 0;
};
