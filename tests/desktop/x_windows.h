#pragma once
// What the X server shows: the window manager's list of managed windows with their
// titles and on-screen frames, bottom to top.
#include <sys/types.h>

#include <string>
#include <vector>

struct _XDisplay;

namespace vq::test {

struct screen_window {
  std::string title;
  int x = 0, y = 0, width = 0, height = 0;  // the client area in root coordinates
  int stack = 0;                            // 0 the lowest
  // The frame the window manager drew around the client area: its width at each side.
  int frame_left = 0, frame_right = 0, frame_top = 0, frame_bottom = 0;
};

// The managed windows of the display, in stacking order; empty without a window manager.
std::vector<screen_window> managed_windows();
// The first managed window whose title is `title`; a default one (width 0) when none.
screen_window find_window(const std::string& title);
// The title of the window the window manager made active (it has the keyboard focus).
std::string active_window_title();
// Waits until the window manager of process `manager` announces itself on the
// root window (true), or that process ends first (false).
bool wait_for_window_manager(pid_t manager);
// Tells of changes to the root window's properties (the window manager's lists of
// windows, its active window), read on a connection of its own whose descriptor an
// event loop can watch.
class root_property_watch {
 public:
  root_property_watch();
  ~root_property_watch();
  root_property_watch(const root_property_watch&) = delete;
  root_property_watch& operator=(const root_property_watch&) = delete;
  // -1 without a server.
  int descriptor() const;
  // Reads the events that have come without waiting: true when a property changed.
  bool changed();

 private:
  _XDisplay* display_ = nullptr;
};

// Waits until the window manager has handled every request the client on
// `display` made so far (a restack, a move): true; false when it does not answer.
bool window_manager_caught_up(_XDisplay* display);

}  // namespace vq::test
