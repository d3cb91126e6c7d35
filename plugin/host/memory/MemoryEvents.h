/*
 * Serves two sides at once: a plug-in registers through the interface methods, and the code
 * driving the host raises clicks and reads the public fields. Handlers are kept in the order they
 * were added, and a tool maps to at most one tracker.
 */
#pragma once
// The application's event handlers and front layout view, and the tool and
// tracker registry, of the in-memory host.
#include <map>
#include <string>
#include <vector>

#include "plugin/host/IEvents.h"

class MemoryEvents : public IEventHandlerMgr, public IToolRegistry {
 public:
  ~MemoryEvents() override { Clear(); }
  void AddEventHandler(IEventHandler* handler) override;
  void RemoveEventHandler(IEventHandler* handler) override;
  bool HasFrontView() override { return front_view; }
  // With a view_offset of (10, 20), the window point (5, 5) becomes (15, 25).
  PMPoint WindowToPasteboard(PMPoint p) override { return {p.x + view_offset.x, p.y + view_offset.y}; }
  // Returning true makes RightClick report the click as handled even when no handler took it.
  bool DefaultRButtonDn(const HostEvent&) override {
    ++default_right_clicks;
    return true;
  }
  void RegisterTracker(ClassID tool, ClassID tracker, ClassID host_class) override;
  void InitToolWidget(ClassID tool, const std::string& name_key, WidgetID widget, std::int32_t resource,
                      PluginID plugin, const PMRect& rect) override;

  // The host's side: the last handler added hears the event first.
  bool RightClick(const HostEvent& e);
  bool DoubleClick(const HostEvent& e);
  std::size_t HandlerCount() const { return handlers_.size(); }
  ClassID TrackerFor(ClassID tool) const;
  void Clear();

  bool front_view = true;
  PMPoint view_offset;
  std::int32_t default_right_clicks = 0;
  struct tool_widget {
    ClassID tool;
    std::string name_key;
    WidgetID widget;
    std::int32_t resource;
    PluginID plugin;
    PMRect rect;
  };
  std::vector<tool_widget> tool_widgets;
  ClassID tracker_host_class = 0;

 private:
  // Each entry holds one reference, so pointers must leave this list together with a Release.
  std::vector<IEventHandler*> handlers_;
  std::map<ClassID, ClassID> trackers_;
};
