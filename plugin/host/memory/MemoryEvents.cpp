/*
 * Passes clicks to the registered handlers and records the tools and trackers a plug-in announces.
 * AddEventHandler takes a reference that RemoveEventHandler or Clear gives back.
 */
#include "plugin/host/memory/MemoryEvents.h"

#include <algorithm>

void MemoryEvents::AddEventHandler(IEventHandler* handler) {
  if (handler == nullptr) return;
  handler->AddRef();
  handlers_.push_back(handler);
}

void MemoryEvents::RemoveEventHandler(IEventHandler* handler) {
  const auto it = std::find(handlers_.begin(), handlers_.end(), handler);
  if (it == handlers_.end()) return;
  handlers_.erase(it);
  handler->Release();
}

void MemoryEvents::RegisterTracker(ClassID tool, ClassID tracker, ClassID host_class) {
  trackers_[tool] = tracker;
  tracker_host_class = host_class;
}

void MemoryEvents::InitToolWidget(ClassID tool, const std::string& name_key, WidgetID widget, std::int32_t resource,
                                  PluginID plugin, const PMRect& rect) {
  tool_widgets.push_back({tool, name_key, widget, resource, plugin, rect});
}

// Stops at the first handler that returns true, so a newer handler can hide the click from older
// ones. The default action runs only if none took it.
bool MemoryEvents::RightClick(const HostEvent& e) {
  for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
    if ((*it)->RButtonDn(e)) return true;
  }
  return DefaultRButtonDn(e);
}

bool MemoryEvents::DoubleClick(const HostEvent& e) {
  for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
    if ((*it)->LButtonDblClk(e)) return true;
  }
  return false;
}

ClassID MemoryEvents::TrackerFor(ClassID tool) const {
  const auto it = trackers_.find(tool);
  return it == trackers_.end() ? 0 : it->second;
}

// Drops handlers and trackers, but leaves the recorded tool widgets and the tracker host class
// readable afterwards.
void MemoryEvents::Clear() {
  for (IEventHandler* h : handlers_) h->Release();
  handlers_.clear();
  trackers_.clear();
}
