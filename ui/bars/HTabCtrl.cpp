/*
 * Labels and pages are kept in parallel vectors, and a cached layout is computed from the measured
 * label widths, the client size and the selection. Painting, hit testing and the page rectangle
 * all read that cache, so whatever changes one of its inputs must call LayoutTabs before the cache
 * is used again. A press on another tab changes the selection, lays out again, asks for a repaint
 * and then notifies the subclass.
 */
#include "ui/bars/HTabCtrl.h"

#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/settings.h>

namespace {

const wxColour k_selected_label(0, 0, 255);
const wxColour k_label(50, 50, 50);

wxRect wx_rect(const vq::platform::irect& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

}  // namespace

HTabCtrl::HTabCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size)
    : wxWindow(parent, id, position, size), font_(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT)) {
  SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
  SetFont(font_);
  Bind(wxEVT_PAINT, &HTabCtrl::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) { press_at(e.GetX(), e.GetY()); });
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    e.Skip();
    // Without tabs there is nothing to measure; the first AddTab computes the layout.
    if (!labels_.empty()) LayoutTabs();
    Refresh();
  });
}

void HTabCtrl::AddTab(const wxString& label, wxWindow* page) {
  labels_.push_back(label);
  pages_.push_back(page);
  LayoutTabs();
}

wxWindow* HTabCtrl::GetPageWindow(int index) const {
  // An index out of range gives null. This covers GetCurSel() before the first tab is added, when
  // it is already 0 but there are no pages.
  return index >= 0 && index < static_cast<int>(pages_.size()) ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

wxRect HTabCtrl::GetPageRect() const { return wx_rect(layout_.page); }

void HTabCtrl::LayoutTabs() {
  wxClientDC dc(this);
  // Must be the font DrawTabs sets, or the measured widths would not match the drawn labels.
  dc.SetFont(font_);
  std::vector<std::int32_t> widths;
  for (const wxString& label : labels_) widths.push_back(dc.GetTextExtent(label).x);
  const wxSize size = GetClientSize();
  const std::int32_t text_height = dc.GetCharHeight();  // ascent + descent
  layout_ = lay_out_tabs(widths, {0, 0, size.x, size.y}, text_height, selected_);
}

void HTabCtrl::press_at(int x, int y) {
  const std::int32_t hit = tab_at(layout_, selected_, x, y);
  // A negative hit means no tab is there. A press on the tab already selected stops here too, so
  // OnSelChange runs only on a real change.
  if (hit < 0 || hit == selected_) return;
  selected_ = hit;
  LayoutTabs();
  Refresh(true);
  // Comes last so that an override already finds the new selection, page window and page rectangle
  // in place.
  OnSelChange(hit);
}

void HTabCtrl::draw_tab(wxDC& dc, std::size_t index) {
  const tab_place& t = layout_.tabs[index];
  const wxRect r = wx_rect(t.tab);
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
  dc.DrawRectangle(r);
  // A light edge up the left, round the top corners; a dark one down the right.
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)));
  // GetRight and GetBottom name the last pixel inside. A 50 by 20 tab at (0, 0) gives (0,19),
  // (0,2), (2,0), (47,0), (49,2), (49,19).
  const wxPoint light[] = {{r.GetLeft(), r.GetBottom()},      {r.GetLeft(), r.GetTop() + 2},
                           {r.GetLeft() + 2, r.GetTop()},     {r.GetRight() - 2, r.GetTop()},
                           {r.GetRight(), r.GetTop() + 2},    {r.GetRight(), r.GetBottom()}};
  dc.DrawLines(6, light);
  dc.SetPen(*wxBLACK_PEN);
  // Painted after the light outline because it covers that outline's right side. DrawLine leaves
  // out its end point, hence the + 1 at the bottom.
  dc.DrawLine(r.GetRight(), r.GetTop() + 2, r.GetRight(), r.GetBottom() + 1);
  dc.DrawLine(r.GetRight() - 1, r.GetTop() + 1, r.GetRight() - 1, r.GetBottom() + 1);
  // The label, cut with an ellipsis when it does not fit.
  wxRect label = wx_rect(t.label);
  // The layout gives the label relative to its tab; this moves it into the control's coordinates.
  // Cutting it to the tab then sets the width the ellipsis works to.
  label.Offset(r.GetTopLeft());
  label.Intersect(r);
  dc.SetTextForeground(static_cast<int>(index) == selected_ ? k_selected_label : k_label);
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  const wxString shown = wxControl::Ellipsize(labels_[index], dc, wxELLIPSIZE_END, label.width);
  dc.DrawLabel(shown, label, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
}

void HTabCtrl::DrawTabs(wxDC& dc) {
  dc.SetFont(font_);
  // The selected tab is left for last, so that its edges lie over those of its neighbours.
  for (std::size_t i = 0; i < layout_.tabs.size(); ++i) {
    if (static_cast<int>(i) != selected_) draw_tab(dc, i);
  }
  if (selected_ >= 0 && selected_ < static_cast<int>(layout_.tabs.size())) draw_tab(dc, static_cast<std::size_t>(selected_));
  // The page's frame below the tabs, joined to the selected tab when it is in the last row.
  const wxSize size = GetClientSize();
  const int right = size.x - 2, bottom = size.y - 1;
  const int top = layout_.page.top - 4;  // the bottom of the last row
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)));
  dc.DrawLine(0, top, right, top);
  dc.DrawLine(0, top, 0, bottom);
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
  dc.DrawLine(right, top, right, bottom);
  // The end point is not drawn, so right + 1 is needed to fill the corner pixel at (right,
  // bottom).
  dc.DrawLine(0, bottom, right + 1, bottom);
  if (selected_ >= 0 && selected_ < static_cast<int>(layout_.tabs.size())) {
    const tab_place& s = layout_.tabs[static_cast<std::size_t>(selected_)];
    if (s.row == layout_.rows - 1) {
      dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
      // Paints over the light line drawn above, opening the selected tab to the page, so it has to
      // follow that line.
      dc.DrawLine(s.tab.left + 1, top, s.tab.right - 1, top);
    }
  }
}

void HTabCtrl::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  DrawTabs(dc);
}
