/*
 * Builds the arrowhead picture off screen and copies it to the panel in one step. set_values
 * stores the measures and asks for a repaint, and OnPaint draws them afresh at the panel's current
 * size.
 */
#include "ui/controls/CArrowPreviewItem.h"

#include <wx/dcclient.h>

#include "app/core/dialogs/style/arrow_preview_drawing.h"
#include "platform/dc/cairo_dc.h"
#include "ui/palettes/picture_bitmap.h"

CArrowPreviewItem::CArrowPreviewItem(wxWindow* parent, wxWindowID id, const wxSize& size)
    : wxPanel(parent, id, wxDefaultPosition, size, wxBORDER_SUNKEN) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CArrowPreviewItem::OnPaint, this);
}

void CArrowPreviewItem::set_values(const arrow_head_values& v) {
  values_ = v;
  Refresh(true);
}

void CArrowPreviewItem::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxSize size = GetClientSize();
  // Tested after the wxPaintDC is made, because a paint handler must create one even when it draws
  // nothing.
  if (size.x <= 0 || size.y <= 0) return;
  vq::platform::cairo_dc picture(size.x, size.y);
  picture.fill_rect({0, 0, size.x, size.y}, vq::platform::solid_brush(vq::platform::rgb(255, 255, 255)));
  draw_arrow_preview(picture, size.x, size.y, values_);
  dc.DrawBitmap(bitmap_of(picture), 0, 0);
}
