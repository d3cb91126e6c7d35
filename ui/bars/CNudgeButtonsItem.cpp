/*
 * Draws a pad of nine regions and handles a press on it like a push button: the mouse is captured
 * on the way down, and the region is reported through on_region_ on release if the pointer is
 * still over it. Between events, pressed_ holds the held region or -1, and mark_shown_ tells
 * whether the pointer is on it. Painting reads both, so handlers that change them ask for a
 * repaint.
 */
#include "ui/bars/CNudgeButtonsItem.h"

#include <vector>

#include <wx/dcbuffer.h>

#include "app/window_accessors.h"
#include "ui/bars/nudge_pad.h"

CNudgeButtonsItem::CNudgeButtonsItem(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxSize(k_nudge_pad_width + 6, k_nudge_pad_height + 6)) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetMinSize(GetSize());
  Bind(wxEVT_PAINT, &CNudgeButtonsItem::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CNudgeButtonsItem::OnDown, this);
  Bind(wxEVT_MOTION, &CNudgeButtonsItem::OnMotion, this);
  Bind(wxEVT_LEFT_UP, &CNudgeButtonsItem::OnUp, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CNudgeButtonsItem::OnCaptureLost, this);
}

// OnPaint picks its ink from the enabled state; Update repaints at once instead of waiting for the
// event loop.
bool CNudgeButtonsItem::Enable(bool enable) {
  const bool changed = wxWindow::Enable(enable);
  Refresh(false);
  Update();
  return changed;
}

// Uses the same offset as OnPaint, so hits match what is drawn; a change to one must be made to
// both.
int CNudgeButtonsItem::region_at(const wxPoint& p) const {
  const wxSize size = GetClientSize();
  const nudge_pad_offset at = nudge_pad_offset_in(size.x, size.y);
  return nudge_pad_region_at(p.x - at.x, p.y - at.y);
}

void CNudgeButtonsItem::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  const wxSize size = GetClientSize();
  const nudge_pad_offset at = nudge_pad_offset_in(size.x, size.y);
  const wxColour ink = IsEnabled() ? wxColour(60, 60, 60) : wxColour(190, 190, 190);
  const wxColour pressed(20, 20, 20);
  dc.SetPen(*wxTRANSPARENT_PEN);
  for (int region = 0; region < 9; ++region) {
    const bool dark = region == pressed_ && mark_shown_;
    dc.SetBrush(wxBrush(dark ? pressed : ink));
    const auto outline = nudge_region_outline(region);
    // The reset region is an ellipse whose bounding box has outline points 0 and 2 as opposite
    // corners: (10,10) and (20,22) give 10 by 12.
    if (region == k_nudge_reset_region) {
      dc.DrawEllipse(at.x + outline[0].x, at.y + outline[0].y, outline[2].x - outline[0].x, outline[2].y - outline[0].y);
      continue;
    }
    std::vector<wxPoint> points;
    for (const nudge_pad_point& p : outline) points.emplace_back(p.x, p.y);
    dc.DrawPolygon(static_cast<int>(points.size()), points.data(), at.x, at.y, wxODDEVEN_RULE);
  }
}

void CNudgeButtonsItem::OnDown(wxMouseEvent& e) {
  // Runs before the region test, so a click on a disabled pad or between regions closes popups
  // too.
  hide_palette_popups(255);
  const int region = IsEnabled() ? region_at(e.GetPosition()) : -1;
  if (region < 0) {
    e.Skip();
    return;
  }
  pressed_ = region;
  mark_shown_ = true;
  if (!HasCapture()) CaptureMouse();
  Refresh(false);
}

void CNudgeButtonsItem::OnMotion(wxMouseEvent& e) {
  if (pressed_ < 0) return;
  const bool inside = region_at(e.GetPosition()) == pressed_;
  // Repaints just when the pointer crosses the region's edge, not on each move.
  if (inside == mark_shown_) return;
  mark_shown_ = inside;
  Refresh(false);
}

void CNudgeButtonsItem::OnUp(wxMouseEvent& e) {
  if (pressed_ < 0) {
    e.Skip();
    return;
  }
  if (HasCapture()) ReleaseMouse();
  const int region = pressed_;
  const bool report = mark_shown_;
  // The press is cleared before the callback runs, so the callback finds the pad idle; region and
  // report keep what it needs.
  pressed_ = -1;
  mark_shown_ = false;
  Refresh(false);
  if (report && on_region_) on_region_(region);
}

// wxWidgets requires this handler of a window that captures the mouse. The capture is already
// gone, so nothing is released, and the press is dropped without a report.
void CNudgeButtonsItem::OnCaptureLost(wxMouseCaptureLostEvent&) {
  pressed_ = -1;
  mark_shown_ = false;
  Refresh(false);
}
