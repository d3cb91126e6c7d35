#pragma once
// The base of the palette bars that dock along an edge of the main frame and take
// its whole length: fixed thickness, a thin 3-D frame, and a grip line down its
// left edge (top and bottom docks) or along its top (left and right docks) while
// docked.
#include <cstdint>

#include <wx/panel.h>

#include "ui/bars/dialog_bar_geometry.h"

class COccupiedBar : public wxPanel {
 public:
  // A bar created at (cx, cy): floating cx x cy, docked cy thick.
  COccupiedBar(wxWindow* parent, const wxString& title, wxSize size);

  void set_dock(dock_side dock);
  dock_side dock() const { return dock_; }
  const occupied_bar_sizes& sizes() const { return sizes_; }
  // The smallest floating size (32 x 32 unless set).
  void SetMinFloatingSize(std::int32_t width, std::int32_t height);
  // The size the frame's layout gives the bar (see occupied_bar_layout).
  bar_size fixed_layout(bool stretch, bool horizontal, std::int32_t top_dock_width,
                        std::int32_t left_dock_height) const;
  // The left (or top) offset of the content: 4 floating, 8 docked (past the grip line).
  std::int32_t content_offset() const { return dock_ == dock_side::floating ? 4 : 8; }

 private:
  void OnPaint(wxPaintEvent& e);

  occupied_bar_sizes sizes_;
  dock_side dock_ = dock_side::top;
};
