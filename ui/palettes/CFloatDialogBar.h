#pragma once
// A tear-off bar: one palette group's picture (CToolFloat) in a bar that floats in
// its own small window or docks at an edge of the main frame. Docked, it shows a
// gripper with a close box and a dock/float box along one side, and a strip on the
// other by which it is resized, with an outline following the mouse while the
// strip is dragged; floating, its window is sized by its corners. Its sizes
// follow the group's picture.
#include <cstdint>

#include <wx/panel.h>

#include "ui/bars/dialog_bar_geometry.h"
#include "ui/palettes/palette_geometry.h"
#include "ui/palettes/palette_groups.h"

class CToolFloat;
class wxAuiManager;
struct palette_setup;

class CFloatDialogBar : public wxPanel {
 public:
  // `manager` docks the bar in the frame (a floating bar's own window has a manager
  // of its own, which knows nothing of where the bar stands).
  CFloatDialogBar(wxWindow* parent, wxAuiManager& manager, palette_kind kind, std::int32_t group,
                  palette_setup& setup);
  ~CFloatDialogBar() override;

  CToolFloat* content() const { return content_; }
  // Floating, docked horizontally and docked vertically, from the picture's size.
  const tear_off_sizes& sizes() const { return sizes_; }
  // The sizes again after the picture changed (another palette size).
  void RefreshSize();
  dock_side dock() const { return dock_; }
  // Follows where the docking manager holds the bar.
  void set_dock(dock_side dock);
  // A left button press at (x, y) on the bar: docked, the close box hides it,
  // the dock/float box floats it, the gripper drags it, the edge starts a
  // resize; floating, a corner starts sizing the bar's window.
  bar_hit press_at(int x, int y);
  // Floats the bar (at the pane's floating position) in a window of its
  // floating size, whatever size it had docked.
  void float_at_floating_size();
  // The end of a resize begun on the edge, the mouse moved by (dx, dy).
  void finish_resize(int dx, int dy);
  // The outline of the edge being dragged (a window of the frame), or null.
  wxWindow* tracking_outline() const { return outline_; }
  // The corner (hit code) by which the floating window is being sized, 0 none.
  std::int32_t sizing_corner() const { return corner_; }

 private:
  void place_content();
  void OnPaint(wxPaintEvent& e);
  void OnLeftUp(wxMouseEvent& e);
  void OnMotion(wxMouseEvent& e);
  // The mouse, at a point of the screen, moved the dragged edge or corner.
  void follow_mouse(const wxPoint& screen);
  // The drag ends: the outline goes; a release takes the new thickness.
  void end_tracking(bool released, const wxPoint& screen);
  void size_floating_window(const wxPoint& screen);

  wxAuiManager& manager_;
  CToolFloat* content_ = nullptr;
  tear_off_sizes sizes_;
  dock_side dock_ = dock_side::floating;
  bool tracking_ = false;
  wxPoint track_start_;  // screen
  vq::platform::irect track_edge_;  // the edge where the drag began, frame coordinates
  wxWindow* outline_ = nullptr;
  std::int32_t corner_ = 0;
};
