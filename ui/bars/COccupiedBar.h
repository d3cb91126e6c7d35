#pragma once
// The base of the palette bars that dock along an edge of the main frame and take
// its whole length: fixed thickness, a thin 3-D frame, and a grip line down its
// left edge (top and bottom docks) or along its top (left and right docks) while
// docked.
#include <cstdint>
#include <functional>

#include <wx/panel.h>

#include "ui/bars/dialog_bar_geometry.h"

class wxAuiManager;
class wxDC;

class COccupiedBar : public wxPanel {
 public:
  // A bar created at (cx, cy): floating cx x cy, docked cy thick.
  COccupiedBar(wxWindow* parent, const wxString& title, wxSize size);

  // The manager that docks the bar in the frame: the bar follows where it holds
  // it. (A floating bar's own window has a manager of its own, which knows
  // nothing of where the bar stands.)
  void attach(wxAuiManager& manager) { manager_ = &manager; }
  void set_dock(dock_side dock);
  dock_side dock() const { return dock_; }
  // Told after the bar came to stand in another dock, or to float.
  std::function<void(COccupiedBar&)> on_dock_changed;
  const occupied_bar_sizes& sizes() const { return sizes_; }
  // The sizes of a bar made at (cx, cy) anew, the smallest floating size kept.
  void set_sizes(std::int32_t cx, std::int32_t cy);
  bar_size floating_size() const { return {sizes_.floating_width, sizes_.floating_height}; }
  // The smallest floating size (32 x 32 unless set).
  void SetMinFloatingSize(std::int32_t width, std::int32_t height);
  // The size the frame's layout gives the bar where it stands (see
  // occupied_bar_layout): `top_dock_width` and `left_dock_height` are the
  // lengths of the frame's top and left docks.
  bar_size fixed_layout(bool stretch, bool horizontal, std::int32_t top_dock_width,
                        std::int32_t left_dock_height) const;
  // The left (or top) offset of the content: 4 floating, 8 docked (past the grip line).
  std::int32_t content_offset() const { return dock_ == dock_side::floating ? 4 : 8; }

 protected:
  // The 3-D frame round the bar and, docked, the grip line.
  void draw_bar_frame(wxDC& dc) const;
  // Paints the bar: its frame and grip line; a bar that draws more of its own
  // draws them too.
  virtual void paint(wxDC& dc) { draw_bar_frame(dc); }
  // Places what the bar holds in its client area; after every resize and every
  // change of dock.
  virtual void place_content() {}

 private:
  void OnPaint(wxPaintEvent& e);

  occupied_bar_sizes sizes_;
  dock_side dock_ = dock_side::top;
  wxAuiManager* manager_ = nullptr;
};
