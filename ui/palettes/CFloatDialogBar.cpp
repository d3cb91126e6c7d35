#include "ui/palettes/CFloatDialogBar.h"

#include <wx/aui/framemanager.h>
#include <wx/dcclient.h>
#include <wx/settings.h>

#include "ui/palettes/CToolFloat.h"

namespace {

constexpr std::int32_t k_minimum = 32;

wxRect wx_rect(const vq::platform::irect& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

// A raised 3-pixel line: light top-left, dark bottom-right.
void raised(wxDC& dc, const wxRect& r) {
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)));
  dc.DrawLine(r.GetLeft(), r.GetBottom(), r.GetLeft(), r.GetTop());
  dc.DrawLine(r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetTop());
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
  dc.DrawLine(r.GetRight(), r.GetTop() + 1, r.GetRight(), r.GetBottom() + 1);
  dc.DrawLine(r.GetLeft() + 1, r.GetBottom(), r.GetRight() + 1, r.GetBottom());
}

// A small raised button with its sign: a cross (close) or a window (dock/float).
void caption_button(wxDC& dc, const wxRect& r, bool close) {
  dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.DrawRectangle(r);
  raised(dc, r);
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT)));
  const wxRect sign = wxRect(r).Deflate(3);
  if (close) {
    dc.DrawLine(sign.GetLeft(), sign.GetTop(), sign.GetRight() + 1, sign.GetBottom() + 1);
    dc.DrawLine(sign.GetRight(), sign.GetTop(), sign.GetLeft() - 1, sign.GetBottom() + 1);
  } else {
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(sign);
    dc.DrawLine(sign.GetLeft(), sign.GetTop() + 1, sign.GetRight() + 1, sign.GetTop() + 1);
  }
}

dock_side dock_of(const wxAuiPaneInfo& pane) {
  if (!pane.IsOk() || pane.IsFloating()) return dock_side::floating;
  switch (pane.dock_direction) {
    case wxAUI_DOCK_BOTTOM: return dock_side::bottom;
    case wxAUI_DOCK_LEFT: return dock_side::left;
    case wxAUI_DOCK_RIGHT: return dock_side::right;
    default: return dock_side::top;
  }
}

}  // namespace

CFloatDialogBar::CFloatDialogBar(wxWindow* parent, wxAuiManager& manager, palette_kind kind, std::int32_t group,
                                 palette_setup& setup)
    : wxPanel(parent, wxID_ANY), manager_(manager) {
  SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
  content_ = new CToolFloat(this, kind, group, setup);
  RefreshSize();
  Bind(wxEVT_PAINT, &CFloatDialogBar::OnPaint, this);
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    e.Skip();
    set_dock(dock_of(manager_.GetPane(this)));
    place_content();
  });
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) { press_at(e.GetX(), e.GetY()); });
  Bind(wxEVT_LEFT_UP, &CFloatDialogBar::OnLeftUp, this);
  Bind(wxEVT_MOTION, &CFloatDialogBar::OnMotion, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { tracking_ = false; });  // the size stays
  // A double click on the gripper floats the bar, as its dock/float box does.
  Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& e) {
    const wxSize size = GetClientSize();
    if (float_bar_hit(dock_, size.x, size.y, e.GetX(), e.GetY()) != bar_hit::caption) return;
    const vq::platform::irect box = float_bar_gripper_of(dock_, size.x, size.y).dock_box;
    press_at(box.left, box.top);
  });
}

void CFloatDialogBar::RefreshSize() {
  const wxSize p = content_->picture_size();
  sizes_ = tear_off_bar_sizes({p.x, p.y});
  const pal_size& s = dock_ == dock_side::floating ? sizes_.floating
                      : is_horizontal_dock(dock_) ? sizes_.horizontal
                                                  : sizes_.vertical;
  SetMinSize(wxSize(s.width, s.height));
}

void CFloatDialogBar::set_dock(dock_side dock) {
  if (dock == dock_) return;
  dock_ = dock;
  RefreshSize();
  place_content();
  Refresh();
}

void CFloatDialogBar::place_content() {
  const wxSize size = GetClientSize();
  const float_bar_frame f = float_bar_frame_of(dock_, size.x, size.y);
  content_->SetSize(f.client.left, f.client.top, content_->picture_size().x, content_->picture_size().y);
}

bar_hit CFloatDialogBar::press_at(int x, int y) {
  const wxSize size = GetClientSize();
  const bar_hit hit = float_bar_hit(dock_, size.x, size.y, x, y);
  wxAuiPaneInfo& pane = manager_.GetPane(this);
  if (!pane.IsOk()) return bar_hit::none;
  switch (hit) {
    case bar_hit::close_box:
      pane.Hide();
      manager_.Update();
      break;
    case bar_hit::dock_box:
      pane.Float();
      manager_.Update();
      break;
    case bar_hit::caption:
      manager_.StartPaneDrag(this, wxPoint(x, y));
      break;
    case bar_hit::size_edge:
      tracking_ = true;
      track_start_ = wxPoint(x, y);
      CaptureMouse();
      break;
    case bar_hit::none: break;
  }
  return hit;
}

void CFloatDialogBar::finish_resize(int dx, int dy) {
  if (dock_ == dock_side::floating) return;
  const wxSize size = GetClientSize();
  const wxSize frame = GetParent()->GetClientSize();
  const bool horizontal = is_horizontal_dock(dock_);
  const std::int32_t thickness = dragged_thickness(dock_, horizontal ? size.y : size.x, dx, dy, frame.x, frame.y,
                                                   k_minimum);
  wxAuiPaneInfo& pane = manager_.GetPane(this);
  if (!pane.IsOk()) return;
  const wxSize best = horizontal ? wxSize(size.x, thickness) : wxSize(thickness, size.y);
  pane.BestSize(best).MinSize(best);
  manager_.Update();
}

void CFloatDialogBar::OnLeftUp(wxMouseEvent& e) {
  if (!tracking_) return;
  tracking_ = false;
  if (HasCapture()) ReleaseMouse();
  finish_resize(e.GetX() - track_start_.x, e.GetY() - track_start_.y);
}

void CFloatDialogBar::OnMotion(wxMouseEvent& e) {
  const wxSize size = GetClientSize();
  const bool over_edge = tracking_ || float_bar_hit(dock_, size.x, size.y, e.GetX(), e.GetY()) == bar_hit::size_edge;
  SetCursor(over_edge ? wxCursor(is_horizontal_dock(dock_) ? wxCURSOR_SIZENS : wxCURSOR_SIZEWE) : wxNullCursor);
}

void CFloatDialogBar::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  if (dock_ == dock_side::floating) return;
  const wxSize size = GetClientSize();
  const float_bar_frame f = float_bar_frame_of(dock_, size.x, size.y);
  raised(dc, wx_rect(f.edge));
  const float_bar_gripper g = float_bar_gripper_of(dock_, size.x, size.y);
  caption_button(dc, wx_rect(g.close_box), true);
  caption_button(dc, wx_rect(g.dock_box), false);
  for (const vq::platform::irect& line : g.lines) raised(dc, wx_rect(line));
}
