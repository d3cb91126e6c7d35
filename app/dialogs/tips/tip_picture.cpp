/*
 * Draws a light bulb from plain shapes and paints it with a heading into a frame. The bulb is
 * drawn on a magenta ground that serves as its colour key, and paint_tip_frame composes it on an
 * off-screen field before copying that to the target. The heading is drawn last, directly on the
 * target.
 */
#include "app/dialogs/tips/tip_picture.h"

#include <wx/dc.h>

#include "platform/dc/cairo_dc.h"
#include "ui/controls/CTransparentBitmap.h"
#include "ui/palettes/picture_bitmap.h"

namespace {

using vq::platform::rgb;

// The colour key: a shape drawn in exactly this colour would turn transparent, so the colours
// below must differ from it.
constexpr vq_colorref k_transparent = rgb(255, 0, 255);
constexpr vq_colorref k_glass = rgb(255, 232, 90);
constexpr vq_colorref k_glow = rgb(255, 250, 205);
constexpr vq_colorref k_outline = rgb(120, 96, 20);
constexpr vq_colorref k_base = rgb(150, 150, 150);
constexpr vq_colorref k_thread = rgb(90, 90, 90);

}  // namespace

std::unique_ptr<vq::platform::cairo_dc> tip_bulb_picture() {
  using namespace vq::platform;
  auto bulb = std::make_unique<cairo_dc>(k_tip_bulb_width, k_tip_bulb_height);
  bulb->fill_rect({0, 0, k_tip_bulb_width, k_tip_bulb_height}, solid_brush(k_transparent));
  {
    // Glass: a round head narrowing into a neck.
    selected_pen pen(*bulb, solid_pen(k_outline));
    selected_brush brush(*bulb, solid_brush(k_glass));
    bulb->ellipse({5, 2, 35, 32});
    const ipoint neck[] = {{10, 26}, {30, 26}, {26, 36}, {14, 36}};
    bulb->polygon(neck);
  }
  // Must come after both outlines, as it paints over the neck's top edge at y = 26 and the head's
  // lower arc there.
  bulb->fill_rect({11, 25, 30, 29}, solid_brush(k_glass));  // joins head and neck without a seam
  {
    selected_pen pen(*bulb, solid_pen(k_glow));
    selected_brush brush(*bulb, solid_brush(k_glow));
    bulb->ellipse({11, 7, 20, 16});  // highlight
  }
  {
    // Screw base with its threads, and the contact.
    selected_pen pen(*bulb, solid_pen(k_thread));
    selected_brush brush(*bulb, solid_brush(k_base));
    bulb->rectangle({14, 36, 26, 47});
    // Draws three threads, at y = 39, 42 and 45, inside the base that spans 36 to 47.
    for (std::int32_t y = 39; y < 47; y += 3) {
      bulb->move_to(14, y);
      bulb->line_to(26, y);
    }
  }
  bulb->fill_rect({17, 47, 23, 51}, solid_brush(k_thread));
  return bulb;
}

void paint_tip_frame(wxDC& dc, const wxRect& frame, const wxString& heading) {
  if (frame.width <= 0 || frame.height <= 0) return;
  // The white field with the bulb over it; the bulb's magenta lets the white through.
  vq::platform::cairo_dc field(frame.width, frame.height);
  CTransparentBitmap(tip_bulb_picture()).Draw(field, 0, 0, k_transparent);
  dc.DrawBitmap(bitmap_of(field), frame.GetTopLeft());
  // Starts where the bulb ends: a frame 300 wide leaves a band 260 wide and 53 high.
  const wxRect band(frame.x + k_tip_bulb_width, frame.y, frame.width - k_tip_bulb_width, k_tip_bulb_height);
  dc.SetTextForeground(*wxBLACK);
  // Keeps the label from filling a box behind its letters over the picture.
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc.DrawLabel(heading, band, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
}
