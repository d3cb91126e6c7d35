/*
 * Keeps the action table and menu entries, and runs actions on objects made for the occasion. A
 * menu choice passes through InMenu, then Enabling, which asks the component for the current
 * state, then Perform, which calls the filters and hands the action to its component. Components
 * get this object as their context, so their suite queries reach the current selection.
 */
#include "plugin/host/memory/MemoryActions.h"

#include <algorithm>

#include "plugin/host/ISelection.h"
#include "plugin/host/memory/MemoryObjectModel.h"

bool MemoryActions::RegisterAction(ActionID id, ClassID component, const std::string& name, const std::string& area,
                                   bool enabled, ActionEnabling enabling) {
  // Registering an id again replaces its whole record, including the enabled state stored by an
  // earlier Enabling call.
  actions_[id] = {component, name, area, enabled, enabling};
  return true;
}

void MemoryActions::SetActionName(ActionID id, const std::string& name) {
  if (const auto it = actions_.find(id); it != actions_.end()) it->second.name = name;
}

void MemoryActions::RemoveAction(ActionID id) { actions_.erase(id); }

std::string MemoryActions::GetActionName(ActionID id) {
  const auto it = actions_.find(id);
  return it == actions_.end() ? "" : it->second.name;
}

void MemoryActions::AddMenuItem(ActionID id, const std::string& path, double position) {
  menus_.push_back({id, path, position});
}

void MemoryActions::RemoveMenuItem(ActionID id, const std::string& path) {
  std::erase_if(menus_, [&](const menu_entry& e) { return e.id == id && e.path == path; });
}

void MemoryActions::RemoveMenuItemsOfAction(ActionID id) {
  std::erase_if(menus_, [&](const menu_entry& e) { return e.id == id; });
}

bool MemoryActions::InMenu(ActionID id, const std::string& path) const {
  return std::any_of(menus_.begin(), menus_.end(), [&](const menu_entry& e) { return e.id == id && e.path == path; });
}

IPMUnknown* MemoryActions::QuerySuite(PMIID iid) { return selection_.QuerySuite(iid); }

void MemoryActions::AddFilter(ClassID cls) {
  // The reference from CreateObject is kept with the filter until ClearFilters releases it; a
  // class that lacks the interface is skipped.
  if (IPMUnknown* f = objects_.CreateObject(cls, IID_IACTIONFILTER)) filters_.push_back(static_cast<IActionFilter*>(f));
}

void MemoryActions::ClearFilters() {
  for (IActionFilter* f : filters_) f->Release();
  filters_.clear();
}

bool MemoryActions::Perform(ActionID id) {
  ClassID component = 0;
  if (const auto it = actions_.find(id); it != actions_.end()) {
    // Reached only when the table has no entry for the id, so a registered action with the paste
    // id takes precedence.
    component = it->second.component;
  } else if (id == kPasteActionID) {
    component = kPasteComponentBoss;
  } else {
    return false;
  }
  // Filters are called in the order they were added, before the component object is created.
  for (IActionFilter* f : filters_) f->RedirectAction(component, id);
  host_ptr<IActionComponent> c(static_cast<IActionComponent*>(objects_.CreateObject(component, IID_IACTIONCOMPONENT)));
  if (!c) return false;
  c->HandleAction(this, id);
  return true;
}

std::vector<ActionState> MemoryActions::Enabling(const std::vector<ActionID>& ids) {
  std::vector<ActionState> states;
  for (const ActionID id : ids) {
    const auto it = actions_.find(id);
    // An id that is not registered is reported as disabled.
    states.push_back({id, it != actions_.end() && it->second.enabled});
  }
  // One question per component, with its custom-enabled actions.
  const auto asked = [&](ActionID id) {
    const auto it = actions_.find(id);
    return it != actions_.end() && it->second.enabling == ActionEnabling::custom;
  };
  std::vector<ClassID> components;
  for (const ActionID id : ids) {
    // asked comes first because actions_[id] would insert an empty record for an unknown id.
    if (asked(id) && std::find(components.begin(), components.end(), actions_[id].component) == components.end())
      components.push_back(actions_[id].component);
  }
  for (const ClassID cls : components) {
    std::vector<ActionState> mine;
    for (const ActionState& s : states) {
      if (asked(s.id) && actions_[s.id].component == cls) mine.push_back(s);
    }
    host_ptr<IActionComponent> c(static_cast<IActionComponent*>(objects_.CreateObject(cls, IID_IACTIONCOMPONENT)));
    // Without a component object, its actions keep the state they had in the table.
    if (!c) continue;
    c->UpdateActionEnabling(this, mine);
    for (const ActionState& m : mine) {
      for (ActionState& s : states) {
        // Matching by id rather than position means an id listed twice in the request gets its
        // answer in both places.
        if (s.id == m.id) s.enabled = m.enabled;
      }
    }
  }
  for (const ActionState& s : states) {
    // The answers are stored, so IsEnabled can report them without asking a component, and the
    // next call starts from them.
    if (const auto it = actions_.find(s.id); it != actions_.end()) it->second.enabled = s.enabled;
  }
  return states;
}

bool MemoryActions::ChooseMenuItem(const std::string& path, ActionID id) {
  // Enabling returns one state per requested id, so element 0 exists even for an unregistered
  // action.
  if (!InMenu(id, path) || !Enabling({id})[0].enabled) return false;
  return Perform(id);
}

bool MemoryActions::IsEnabled(ActionID id) {
  const auto it = actions_.find(id);
  return it != actions_.end() && it->second.enabled;
}
