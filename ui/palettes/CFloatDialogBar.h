#pragma once
// A tear-off bar: one palette group's picture (CToolFloat) in a bar that floats in
// its own small window or docks at an edge of the main frame. Docked, it shows a
// gripper with a close box and a dock/float box along one side, and a strip on the
// other by which it is resized; its sizes follow the group's picture.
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

  CToolFloat* content() const { return content_; }
  // Floating, docked horizontally and docked vertically, from the picture's size.
  const tear_off_sizes& sizes() const { return sizes_; }
  // The sizes again after the picture changed (another palette size).
  void RefreshSize();
  dock_side dock() const { return dock_; }
  // Follows where the docking manager holds the bar.
  void set_dock(dock_side dock);
  // A left button press at (x, y) on the bar: the close box hides it, the
  // dock/float box floats it, the gripper drags it, the edge starts a resize.
  bar_hit press_at(int x, int y);
  // The end of a resize begun on the edge, the mouse moved by (dx, dy).
  void finish_resize(int dx, int dy);

 private:
  void place_content();
  void OnPaint(wxPaintEvent& e);
  void OnLeftUp(wxMouseEvent& e);
  void OnMotion(wxMouseEvent& e);

  wxAuiManager& manager_;
  CToolFloat* content_ = nullptr;
  tear_off_sizes sizes_;
  dock_side dock_ = dock_side::floating;
  bool tracking_ = false;
  wxPoint track_start_;
};
