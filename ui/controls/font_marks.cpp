#include "ui/controls/font_marks.h"

#include <wx/brush.h>
#include <wx/pen.h>

namespace {

// A "T" of a 7-pixel bar and a 2-pixel stem, `height` pixels tall.
void draw_t(wxDC& dc, int x, int y, int height, const wxColour& colour) {
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(colour));
  dc.DrawRectangle(x, y, 7, 2);
  dc.DrawRectangle(x + 3, y, 2, height);
}

}  // namespace

void draw_truetype_mark(wxDC& dc, int x, int y, int width) {
  // Two overlapping letters, the second lower and darker.
  const bool wide = width >= k_truetype_mark_width;
  draw_t(dc, x + (wide ? 2 : 1), y + 1, 8, wxColour(128, 128, 128));
  draw_t(dc, x + (wide ? 8 : 6), y + 3, 9, wxColour(0, 0, 128));
}

void draw_outline_font_mark(wxDC& dc, int x, int y) {
  dc.SetPen(wxPen(wxColour(128, 0, 0), 2));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawEllipse(x + 3, y + 4, 7, 7);
  dc.DrawLine(x + 10, y + 3, x + 10, y + 11);
}
