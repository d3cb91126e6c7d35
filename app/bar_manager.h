#pragma once
// The docking manager of the main frame. Its floating bars are the main window's
// tool windows: the desktop keeps them above their main window, as a palette
// belongs above the document it works on, and leaves them out of the task bar.
// A bar that can dock goes back where it was docked on a double click of its
// floating window's title.
#include <wx/aui/aui.h>
#include <wx/aui/floatpane.h>

#include "platform/wx/mini_frame_title.h"

class bar_manager : public wxAuiManager {
 public:
  bar_manager();
  wxAuiFloatingFrame* CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane) override;

  // Docks the floating bar at the place it had when it floated (where a bar that
  // never docked would dock); false for a bar that is not floating or cannot dock.
  bool dock_back(wxWindow* bar);

 private:
  vq::platform::mini_frame_title_watch titles_;
};

// The small window of a floating bar; it keeps where the bar was docked.
class bar_floating_frame : public wxAuiFloatingFrame {
 public:
  bar_floating_frame(wxWindow* parent, bar_manager& manager, const wxAuiPaneInfo& pane, long style);
  const wxAuiPaneInfo& docked_place() const { return docked_place_; }

 private:
  wxAuiPaneInfo docked_place_;
};
