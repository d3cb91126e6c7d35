/*
 * Keeps a docking bar's sizes, dock side and frame in step with where the frame manager holds it.
 * A resize is the trigger: the handler reads the pane's side, passes it to set_dock, then has the
 * derived bar place its content and repaints. The dock side feeds the content offset, the fixed
 * layout and the grip line alike.
 */
#include "ui/bars/COccupiedBar.h"

#include <wx/aui/framemanager.h>
#include <wx/dcclient.h>
#include <wx/settings.h>

#include "ui/bars/aui_dock_side.h"

namespace {

// A rectangle's top and left edges in one colour, its bottom and right in another.
void frame_3d(wxDC& dc, const wxRect& r, const wxColour& top_left, const wxColour& bottom_right) {
  dc.SetPen(wxPen(top_left));
  dc.DrawLine(r.GetLeft(), r.GetBottom(), r.GetLeft(), r.GetTop());
  dc.DrawLine(r.GetLeft(), r.GetTop(), r.GetRight(), r.GetTop());
  dc.SetPen(wxPen(bottom_right));
  dc.DrawLine(r.GetRight(), r.GetTop(), r.GetRight(), r.GetBottom());
  // DrawLine leaves out its end point, so this line runs one pixel past the left edge to cover the
  // bottom left corner. That corner thus ends in the second colour, over the first.
  dc.DrawLine(r.GetRight(), r.GetBottom(), r.GetLeft() - 1, r.GetBottom());
}

}  // namespace

COccupiedBar::COccupiedBar(wxWindow* parent, const wxString& title, wxSize size)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, size), sizes_(occupied_bar_sizes_for(size.x, size.y)) {
  SetName(title);
  SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
  Bind(wxEVT_PAINT, &COccupiedBar::OnPaint, this);
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    e.Skip();
    if (manager_ != nullptr) {
      const wxAuiPaneInfo& pane = manager_->GetPane(this);
      // The side is settled before the content is placed, because content_offset depends on it. A
      // bar the manager doesn't hold yields a pane that is not OK and keeps its side.
      if (pane.IsOk()) set_dock(dock_side_of(pane));
    }
    place_content();
    Refresh();  // the frame and the grip line follow the new edges
  });
}

void COccupiedBar::set_dock(dock_side dock) {
  // Resizes come here too, so this check keeps on_dock_changed for real changes of side.
  if (dock == dock_) return;
  dock_ = dock;
  place_content();
  Refresh();
  if (on_dock_changed) on_dock_changed(*this);
}

void COccupiedBar::set_sizes(std::int32_t cx, std::int32_t cy) {
  const occupied_bar_sizes old = sizes_;
  sizes_ = occupied_bar_sizes_for(cx, cy);
  // The sizes are computed anew from cx and cy, so the minimum set earlier has to be carried over.
  sizes_.min_floating_width = old.min_floating_width;
  sizes_.min_floating_height = old.min_floating_height;
}

void COccupiedBar::SetMinFloatingSize(std::int32_t width, std::int32_t height) {
  sizes_.min_floating_width = width;
  sizes_.min_floating_height = height;
  wxPanel::SetMinSize(wxSize(width, height));
}

bar_size COccupiedBar::fixed_layout(bool stretch, bool horizontal, std::int32_t top_dock_width,
                                    std::int32_t left_dock_height) const {
  return occupied_bar_layout(sizes_, dock_, stretch, horizontal, top_dock_width, left_dock_height);
}

void COccupiedBar::draw_bar_frame(wxDC& dc) const {
  const wxColour light = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
  const wxColour dark = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
  const wxSize size = GetClientSize();
  frame_3d(dc, wxRect(0, 0, size.x, size.y), light, dark);
  const vq::platform::irect grip = occupied_grip_line(dock_, size.x, size.y);
  if (!grip.empty()) frame_3d(dc, wxRect(grip.left, grip.top, grip.right - grip.left, grip.bottom - grip.top), light, dark);
}

void COccupiedBar::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  paint(dc);
}
