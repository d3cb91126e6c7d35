#pragma once
// Actions and menus of the in-memory host: the registered actions with their
// components, names and enabled states, the menu entries, the action filters,
// and the host's own Paste.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "plugin/host/IActions.h"

class MemoryObjectModel;
class ISelectionMgr;

class MemoryActions : public IActionMgr, public IActionContext {
 public:
  MemoryActions(MemoryObjectModel& objects, ISelectionMgr& selection) : objects_(objects), selection_(selection) {}
  ~MemoryActions() override { ClearFilters(); }

  // IActionMgr
  bool RegisterAction(ActionID id, ClassID component, const std::string& name, const std::string& area,
                      bool enabled, ActionEnabling enabling) override;
  void SetActionName(ActionID id, const std::string& name) override;
  void RemoveAction(ActionID id) override;
  bool HasAction(ActionID id) override { return actions_.count(id) != 0; }
  std::string GetActionName(ActionID id) override;
  std::int32_t CountActions() override { return static_cast<std::int32_t>(actions_.size()); }
  void AddMenuItem(ActionID id, const std::string& path, double position) override;
  void RemoveMenuItem(ActionID id, const std::string& path) override;
  void RemoveMenuItemsOfAction(ActionID id) override;

  // IActionContext: the context is the host's current selection.
  IPMUnknown* QuerySuite(PMIID iid) override;

  // The host's side.
  void AddFilter(ClassID cls);
  void ClearFilters();
  // Runs an action through the filters and its component; false when nothing ran it.
  bool Perform(ActionID id);
  // The enabled states of the actions: a custom-enabled action's component is asked,
  // any other keeps the state it was registered with.
  std::vector<ActionState> Enabling(const std::vector<ActionID>& ids);
  // The user chooses a menu entry: as the menu opens its state is asked, and only an
  // enabled entry runs. False when the menu has no such entry, or it is disabled.
  bool ChooseMenuItem(const std::string& path, ActionID id);
  bool IsEnabled(ActionID id);
  struct menu_entry {
    ActionID id;
    std::string path;
    double position;
  };
  const std::vector<menu_entry>& MenuEntries() const { return menus_; }
  bool InMenu(ActionID id, const std::string& path) const;
  // What the host's Paste does (tests).
  std::function<void()> paste;

 private:
  struct action {
    ClassID component = 0;
    std::string name;
    std::string area;
    bool enabled = true;
    ActionEnabling enabling = ActionEnabling::custom;
  };
  MemoryObjectModel& objects_;
  ISelectionMgr& selection_;
  std::map<ActionID, action> actions_;
  std::vector<menu_entry> menus_;
  std::vector<IActionFilter*> filters_;
};
