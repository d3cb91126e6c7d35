/*
 * Draws button faces, frames and key letters onto a wxDC in system or fixed colours. The functions
 * select the pens and brushes they need and leave them selected, so a caller sets its own again
 * before drawing on.
 */
#include "ui/palettes/frame_drawing.h"

#include <wx/font.h>

// The right and bottom edges are exclusive: 4 to 36 gives width 32, and GetRight() then answers
// 35.
wxRect to_wx(const pal_rect& r) { return wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

void draw_face(wxDC& dc, const wxRect& r) {
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
  dc.DrawRectangle(r);
}

void draw_sunken_frame(wxDC& dc, const wxRect& r) {
  const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
  const wxColour light = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
  dc.SetPen(wxPen(shadow));
  // DrawLine leaves out its end point, so the lines run head to tail and each corner is drawn by
  // the line that starts there.
  dc.DrawLine(r.GetLeft(), r.GetBottom(), r.GetLeft(), r.GetTop());
  dc.DrawLine(r.GetLeft(), r.GetTop(), r.GetRight(), r.GetTop());
  dc.SetPen(wxPen(light));
  dc.DrawLine(r.GetRight(), r.GetTop(), r.GetRight(), r.GetBottom());
  dc.DrawLine(r.GetRight(), r.GetBottom(), r.GetLeft(), r.GetBottom());
}

void draw_raised_frame(wxDC& dc, const wxRect& r, wxSystemColour top_left) {
  const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
  dc.SetPen(wxPen(wxSystemSettings::GetColour(top_left), 2));
  dc.DrawLine(r.GetLeft() + 1, r.GetBottom(), r.GetLeft() + 1, r.GetTop() + 1);
  dc.DrawLine(r.GetLeft() + 1, r.GetTop() + 1, r.GetRight(), r.GetTop() + 1);
  dc.SetPen(wxPen(shadow, 2));
  dc.DrawLine(r.GetRight(), r.GetTop() + 1, r.GetRight(), r.GetBottom());
  dc.DrawLine(r.GetRight(), r.GetBottom(), r.GetLeft() + 1, r.GetBottom());
}

void draw_solid_frame(wxDC& dc, const wxRect& r, wxSystemColour colour) {
  dc.SetPen(wxPen(wxSystemSettings::GetColour(colour), 2));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  // The edges fall where draw_raised_frame puts its lines: for left 4 and width 32 both use x = 5
  // and x = 35.
  dc.DrawRectangle(r.GetLeft() + 1, r.GetTop() + 1, r.width - 1, r.height - 1);
}

void draw_hover_frame(wxDC& dc, const wxRect& r) {
  dc.SetPen(wxPen(wxColour(190, 190, 190)));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  // With x = 10 and width 20 the outlines run from 11..29 at i = -1 to 8..32 at i = 2.
  for (int i = -1; i <= 2; ++i) dc.DrawRectangle(r.x - i, r.y - i, r.width + 2 * i + 1, r.height + 2 * i + 1);
}

void draw_key_letter(wxDC& dc, const wxRect& box, char letter, float scale) {
  if (box.IsEmpty()) return;
  wxFont font(wxFontInfo(std::max(1, static_cast<int>(8 * scale))).FaceName("Arial"));
  dc.SetFont(font);
  const wxString text(letter);
  const wxSize extent = dc.GetTextExtent(text);
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(wxColour(255, 222, 0)));
  // The extra pixel makes the cell end on the box's last column and row; its size follows the
  // text, not the box.
  const wxRect cell(box.GetRight() - extent.x, box.GetBottom() - extent.y, extent.x + 1, extent.y + 1);
  dc.DrawRectangle(cell);
  dc.SetTextForeground(*wxBLACK);
  dc.DrawText(text, cell.x, cell.y);
}
