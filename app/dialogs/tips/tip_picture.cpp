#include "app/dialogs/tips/tip_picture.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/pen.h>
#include <wx/brush.h>

namespace {

const wxColour k_transparent(255, 0, 255);
const wxColour k_glass(255, 232, 90);
const wxColour k_glow(255, 250, 205);
const wxColour k_outline(120, 96, 20);
const wxColour k_base(150, 150, 150);
const wxColour k_thread(90, 90, 90);

}  // namespace

wxBitmap tip_bulb_bitmap() {
  wxBitmap bitmap(k_tip_bulb_width, k_tip_bulb_height, 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(k_transparent));
    dc.Clear();
    // Glass: a round head narrowing into a neck.
    dc.SetPen(wxPen(k_outline, 1));
    dc.SetBrush(wxBrush(k_glass));
    dc.DrawEllipse(5, 2, 30, 30);
    const wxPoint neck[] = {{10, 26}, {30, 26}, {26, 36}, {14, 36}};
    dc.DrawPolygon(4, neck);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(11, 25, 19, 4);  // joins head and neck without a seam
    dc.SetBrush(wxBrush(k_glow));
    dc.DrawEllipse(11, 7, 9, 9);  // highlight
    // Screw base with its threads, and the contact.
    dc.SetPen(wxPen(k_thread, 1));
    dc.SetBrush(wxBrush(k_base));
    dc.DrawRectangle(14, 36, 12, 11);
    for (int y = 39; y < 47; y += 3) dc.DrawLine(14, y, 26, y);
    dc.SetBrush(wxBrush(k_thread));
    dc.DrawRectangle(17, 47, 6, 4);
    dc.SelectObject(wxNullBitmap);
  }
  bitmap.SetMask(new wxMask(bitmap, k_transparent));
  return bitmap;
}

void paint_tip_frame(wxDC& dc, const wxRect& frame, const wxString& heading) {
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.DrawRectangle(frame);
  dc.DrawBitmap(tip_bulb_bitmap(), frame.GetTopLeft(), true);
  const wxRect band(frame.x + k_tip_bulb_width, frame.y, frame.width - k_tip_bulb_width, k_tip_bulb_height);
  dc.SetTextForeground(*wxBLACK);
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc.DrawLabel(heading, band, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
}
