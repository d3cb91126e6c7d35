#include "ui/palettes/CFloatDialogBar.h"

#include <algorithm>

#include <wx/aui/framemanager.h>
#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/settings.h>

#include "ui/bars/aui_dock_side.h"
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

wxCursor corner_cursor(std::int32_t corner) {
  return wxCursor(corner == 13 || corner == 17 ? wxCURSOR_SIZENWSE : wxCURSOR_SIZENESW);
}

// The outline of a dragged edge: a halftone strip (every other pixel dark), a
// window of the frame above the bars it crosses.
class edge_outline : public wxWindow {
 public:
  edge_outline(wxWindow* frame, const wxRect& r) : wxWindow(frame, wxID_ANY, r.GetPosition(), r.GetSize(), wxBORDER_NONE) {
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
      wxPaintDC dc(this);
      dc.SetPen(*wxTRANSPARENT_PEN);
      dc.SetBrush(wxBrush(halftone()));
      dc.DrawRectangle(GetClientRect());
    });
    Raise();
  }

 private:
  static const wxBitmap& halftone() {
    static const wxBitmap pattern = [] {
      wxImage image(8, 8);
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
          const unsigned char v = (x + y) % 2 == 0 ? 0 : 255;
          image.SetRGB(x, y, v, v, v);
        }
      }
      return wxBitmap(image);
    }();
    return pattern;
  }
};

}  // namespace

// Presses on the picture's corners belong to the bar while it floats: they size
// its window. Everything else goes on to the picture.
class tear_off_corner_filter : public wxEvtHandler {
 public:
  explicit tear_off_corner_filter(CFloatDialogBar& bar) : bar_(bar) {
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
      const wxPoint p = corner_point(e);
      if (bar_.dock() != dock_side::floating || bar_.press_at(p.x, p.y) != bar_hit::size_corner) e.Skip();
    });
    Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
      e.Skip();
      const wxPoint p = corner_point(e);
      const wxSize size = bar_.GetClientSize();
      const std::int32_t corner =
          bar_.dock() == dock_side::floating ? float_bar_corner_at(size.x, size.y, p.x, p.y) : 0;
      bar_.content()->SetCursor(corner != 0 ? corner_cursor(corner) : wxNullCursor);
    });
  }

 private:
  wxPoint corner_point(const wxMouseEvent& e) const { return bar_.content()->GetPosition() + e.GetPosition(); }
  CFloatDialogBar& bar_;
};

CFloatDialogBar::CFloatDialogBar(wxWindow* parent, wxAuiManager& manager, palette_kind kind, std::int32_t group,
                                 palette_setup& setup)
    : wxPanel(parent, wxID_ANY), manager_(manager) {
  SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
  content_ = new CToolFloat(this, kind, group, setup);
  content_->PushEventHandler(new tear_off_corner_filter(*this));
  RefreshSize();
  Bind(wxEVT_PAINT, &CFloatDialogBar::OnPaint, this);
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    e.Skip();
    set_dock(dock_side_of(manager_.GetPane(this)));
    place_content();
  });
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) { press_at(e.GetX(), e.GetY()); });
  Bind(wxEVT_LEFT_UP, &CFloatDialogBar::OnLeftUp, this);
  Bind(wxEVT_MOTION, &CFloatDialogBar::OnMotion, this);
  // Losing the mouse ends a drag where it began: the size stays.
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { end_tracking(false, {}); });
  // A double click on the gripper floats the bar, as its dock/float box does.
  Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& e) {
    const wxSize size = GetClientSize();
    if (float_bar_hit(dock_, size.x, size.y, e.GetX(), e.GetY()) != bar_hit::caption) return;
    const vq::platform::irect box = float_bar_gripper_of(dock_, size.x, size.y).dock_box;
    press_at(box.left, box.top);
  });
}

CFloatDialogBar::~CFloatDialogBar() {
  content_->PopEventHandler(true);
  if (outline_ != nullptr) outline_->Destroy();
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
  if (tracking_ || corner_ != 0) return bar_hit::none;
  const wxSize size = GetClientSize();
  const bar_hit hit = float_bar_hit(dock_, size.x, size.y, x, y);
  if (hit == bar_hit::size_corner) {
    corner_ = float_bar_corner_at(size.x, size.y, x, y);
    track_start_ = ClientToScreen(wxPoint(x, y));
    CaptureMouse();
    return hit;
  }
  wxAuiPaneInfo& pane = manager_.GetPane(this);
  if (!pane.IsOk()) return bar_hit::none;
  switch (hit) {
    case bar_hit::close_box:
      pane.Hide();
      manager_.Update();
      break;
    case bar_hit::dock_box:
      float_at_floating_size();
      break;
    case bar_hit::caption:
      manager_.StartPaneDrag(this, wxPoint(x, y));
      break;
    case bar_hit::size_edge: {
      // The edge in the frame's coordinates, and its outline drawn over the frame.
      const vq::platform::irect edge = float_bar_frame_of(dock_, size.x, size.y).edge;
      const wxPoint at = GetPosition();
      track_edge_ = {edge.left + at.x, edge.top + at.y, edge.right + at.x, edge.bottom + at.y};
      track_start_ = ClientToScreen(wxPoint(x, y));
      tracking_ = true;
      outline_ = new edge_outline(GetParent(), wx_rect(splitter_track_rect(dock_, track_edge_, 0, 0)));
      CaptureMouse();
      break;
    }
    case bar_hit::size_corner:
    case bar_hit::none: break;
  }
  return hit;
}

void CFloatDialogBar::float_at_floating_size() {
  wxAuiPaneInfo& pane = manager_.GetPane(this);
  if (!pane.IsOk()) return;
  // Not at the size it had docked (which an edge drag may have made large): the
  // new window takes its minimum from the pane's and the bar's, which the dock's
  // layout had made the docked size. Its size is set once it exists, as only
  // then are its borders known.
  const wxSize floating(sizes_.floating.width, sizes_.floating.height);
  SetMinSize(floating);
  pane.Float().BestSize(floating).MinSize(floating);
  manager_.Update();
  if (pane.frame != nullptr) pane.frame->SetClientSize(floating);
}

void CFloatDialogBar::follow_mouse(const wxPoint& screen) {
  if (corner_ != 0) {
    size_floating_window(screen);
  } else if (tracking_ && outline_ != nullptr) {
    const wxPoint moved = screen - track_start_;
    outline_->SetSize(wx_rect(splitter_track_rect(dock_, track_edge_, moved.x, moved.y)));
    outline_->Raise();
    outline_->Refresh();
  }
}

void CFloatDialogBar::end_tracking(bool released, const wxPoint& screen) {
  if (corner_ == 0 && !tracking_) return;
  const bool was_tracking = tracking_;
  corner_ = 0;
  tracking_ = false;
  if (outline_ != nullptr) {
    outline_->Destroy();
    outline_ = nullptr;
  }
  if (HasCapture()) ReleaseMouse();
  if (was_tracking && released) {
    const wxPoint moved = screen - track_start_;
    finish_resize(moved.x, moved.y);
  }
}

void CFloatDialogBar::size_floating_window(const wxPoint& screen) {
  wxWindow* window = GetParent();
  if (dock_ != dock_side::floating || window == nullptr || !window->IsTopLevel()) return;
  // The window's rectangle, and what it adds round the bar: its border, and its caption above.
  const wxRect r = window->GetScreenRect();
  const wxSize client = window->GetClientSize();
  const int border_x = r.width - client.x, border_y = r.height - client.y;
  const int caption = std::max(0, border_y - border_x);
  const int min_width = std::max<int>(k_minimum, wxSystemSettings::GetMetric(wxSYS_WINDOWMIN_X, window));
  const int min_height = std::max<int>(k_minimum, wxSystemSettings::GetMetric(wxSYS_WINDOWMIN_Y, window));
  const std::optional<corner_sizing> sizing = float_bar_corner_size(
      corner_, screen.x, screen.y, {r.x, r.y, r.GetRight() + 1, r.GetBottom() + 1}, caption, min_width, min_height);
  if (!sizing) return;
  // Never smaller than the picture it shows; the corner across from the dragged
  // one stays where it is.
  const wxSize picture = content_->picture_size();
  const wxSize bar(std::max(sizing->size.width, picture.x), std::max(sizing->size.height, picture.y));
  // A window that will not be smaller than its minimum would move by the difference.
  const wxSize frame_size(std::max(bar.x + border_x, window->GetMinSize().x),
                          std::max(bar.y + border_y, window->GetMinSize().y));
  const wxPoint at(sizing->tracked_left ? r.GetRight() + 1 - frame_size.x : r.x,
                   sizing->tracked_top ? r.GetBottom() + 1 - frame_size.y : r.y);
  window->SetSize(wxRect(at, frame_size));
  sizes_.floating = {frame_size.x - border_x, frame_size.y - border_y};
  wxAuiPaneInfo& pane = manager_.GetPane(this);
  if (pane.IsOk()) pane.FloatingPosition(at).FloatingSize(frame_size);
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
  // The dock takes the new thickness from the minimum; the minimum then goes
  // back to the bar's own, so that the dock may be made thinner again.
  pane.BestSize(best).MinSize(best);
  manager_.Update();
  const pal_size& own = horizontal ? sizes_.horizontal : sizes_.vertical;
  pane.MinSize(own.width, own.height);
}

void CFloatDialogBar::OnLeftUp(wxMouseEvent& e) { end_tracking(true, ClientToScreen(e.GetPosition())); }

void CFloatDialogBar::OnMotion(wxMouseEvent& e) {
  if (tracking_ || corner_ != 0) {
    follow_mouse(ClientToScreen(e.GetPosition()));
    return;
  }
  const wxSize size = GetClientSize();
  const bar_hit hit = float_bar_hit(dock_, size.x, size.y, e.GetX(), e.GetY());
  if (hit == bar_hit::size_edge) {
    SetCursor(wxCursor(is_horizontal_dock(dock_) ? wxCURSOR_SIZENS : wxCURSOR_SIZEWE));
  } else if (hit == bar_hit::size_corner) {
    SetCursor(corner_cursor(float_bar_corner_at(size.x, size.y, e.GetX(), e.GetY())));
  } else {
    SetCursor(wxNullCursor);
  }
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
