/*
 * Draws frames with the pens of a device context, makes fonts from point sizes and works out
 * picture margins from the active document. The frames are all built from two helpers, two_tone
 * and outline, applied to a rectangle that inset shrinks or grows by a pixel at a time. Both
 * helpers put the caller's pen back before they return, so frames can be drawn in the middle of
 * other drawing.
 */
#include "app/core/shared/frame_drawing.h"

#include <algorithm>
#include <string>

#include "app/core/context/app_context.h"
#include "app/core/document/CVelmorantDoc.h"
#include "core/services/user_settings.h"
#include "platform/fonts/font_service.h"

namespace {

using vq::platform::dc;
using vq::platform::irect;

constexpr vq_colorref k_hover_grey = vq::platform::rgb(190, 190, 190);
constexpr vq_colorref k_white = vq::platform::rgb(255, 255, 255);
constexpr std::size_t k_max_face_bytes = 31;

// The left and top edges in one pen, the right and bottom edges in another; the rectangle
// is drawn inclusive of right and bottom, as MoveTo/LineTo frames are.
void two_tone(dc& d, const irect& r, vq_colorref top_left, vq_colorref bottom_right) {
  {
    const vq::platform::pen old = d.select_pen(vq::platform::solid_pen(top_left));
    d.move_to(r.left, r.bottom);
    d.line_to(r.left, r.top);
    d.line_to(r.right, r.top);
    // The caller's pen goes back here, so the second selection below saves that pen again and not
    // the top-left one.
    d.select_pen(old);
  }
  const vq::platform::pen old = d.select_pen(vq::platform::solid_pen(bottom_right));
  // Starts at the corner where the first line ended and finishes where it began, which closes the
  // frame.
  d.move_to(r.right, r.top);
  d.line_to(r.right, r.bottom);
  d.line_to(r.left, r.bottom);
  d.select_pen(old);
}

// A negative amount grows the rectangle: 10,10,50,50 becomes 12,12,48,48 by 2 and 8,8,52,52 by -2.
irect inset(const irect& r, std::int32_t by) {
  return {r.left + by, r.top + by, r.right - by, r.bottom - by};
}

void outline(dc& d, const irect& r, const vq::platform::pen& p) {
  const vq::platform::pen old = d.select_pen(p);
  d.move_to(r.left, r.top);
  d.line_to(r.right, r.top);
  d.line_to(r.right, r.bottom);
  d.line_to(r.left, r.bottom);
  d.line_to(r.left, r.top);
  d.select_pen(old);
}

}  // namespace

vq_colorref get_system_color(std::int32_t index) {
  switch (index) {
    case color_window: return k_white;
    case color_btn_face: return vq::platform::rgb(240, 240, 240);
    case color_btn_shadow: return vq::platform::rgb(160, 160, 160);
    case color_btn_text: return vq::platform::rgb(0, 0, 0);
    case color_btn_highlight: return k_white;
    default: return vq::platform::rgb(0, 0, 0);
  }
}

void draw_sunken_frame(dc& d, const irect& r) {
  two_tone(d, r, get_system_color(color_btn_shadow), get_system_color(color_btn_highlight));
}

void draw_raised_frame(dc& d, const irect& r, std::int32_t color_index) {
  // The first pass draws on the rectangle itself and the second one pixel inside, so the frame
  // never reaches beyond r.
  for (std::int32_t i = 0; i < 2; ++i) {
    two_tone(d, inset(r, i), get_system_color(color_index), get_system_color(color_btn_shadow));
  }
}

void draw_solid_frame(dc& d, const irect& r, std::int32_t color_index) {
  const vq_colorref c = get_system_color(color_index);
  for (std::int32_t i = 0; i < 2; ++i) two_tone(d, inset(r, i), c, c);
}

void draw_hover_frame(dc& d, const irect& r) {
  // The sign is turned round for inset: for a left edge at 10 the four outlines lie at 11, 10, 9
  // and 8.
  for (std::int32_t i = -1; i <= 2; ++i) outline(d, inset(r, -i), vq::platform::solid_pen(k_hover_grey));
}

void erase_hover_frame(dc& d, const irect& r) {
  // Covers the frame with white and does not bring back what lay beneath it.
  for (std::int32_t i = -1; i <= 2; ++i) outline(d, inset(r, -i), vq::platform::solid_pen(k_white, 3));
}

vq::platform::font_handle create_point_font(std::string_view face, std::int32_t flags, float points,
                                            std::int32_t dpi) {
  vq::platform::font_request request;
  request.face = std::string(face.substr(0, k_max_face_bytes));
  // Rounds to the nearest pixel and never goes below 1: 12 points at 96 dpi give 16, 10 points
  // give 13.33 and so 13.
  request.height = std::max<std::int32_t>(1, std::int32_t(points * float(dpi) / 72.0f + 0.5f));
  request.weight = (flags & 1) != 0 ? 700 : 400;
  request.italic = (flags & 2) != 0;
  request.quality = std::uint8_t(get_user_settings().AntiAliasingOFF);
  return vq::platform::font_service().create_font(request);
}

myrect get_picture_margins(float size, std::int32_t percent) {
  myrect margins;
  const CVelmorantDoc* doc = core_active_document();
  if (doc == nullptr) return margins;
  // Lengths of the picture at its own zoom: the zoom the document is viewed at plays no part.
  auto side = [&](std::int32_t spacing) {
    // The percentage is applied before the cut to a whole number: 5 points at 150 percent are 7.5
    // and give 7.
    return std::int32_t(doc->get_spacing(spacing).convert(cunit::points, size) * float(percent) / 100.0f);
  };
  // The order is left, top, right, bottom, which is why 59 comes before 58.
  margins.set(side(57), side(59), side(58), side(60));
  return margins;
}
