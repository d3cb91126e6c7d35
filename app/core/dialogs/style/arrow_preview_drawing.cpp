/*
 * Paints the arrowhead preview in layers, where later calls cover earlier ones: filled head,
 * shaft, axis, frame, then marks. The positions come from height, peak, center and thickness, with
 * the head's tip at x = 0 and y growing downwards. The two notches and the lower peak are computed
 * once and serve both the outline and the marks.
 */
#include "app/core/dialogs/style/arrow_preview_drawing.h"

#include <algorithm>

#include "platform/dc/dc.h"

namespace {

using vq::platform::ipoint;
using vq::platform::irect;
using vq::platform::rgb;

constexpr vq_colorref k_head = rgb(58, 58, 58);
constexpr vq_colorref k_frame = rgb(170, 170, 170);
constexpr vq_colorref k_axis = rgb(0, 0, 255);
constexpr vq_colorref k_marks = rgb(255, 0, 0);
constexpr std::int32_t k_axis_end = 140;  // the axis reaches the widest head the page allows

// A one-pixel frame inside `r` in the brush's colour.
void frame_rect(vq::platform::dc& dc, const irect& r, vq_colorref color) {
  // Right and bottom are exclusive in fill_rect, hence the - 1 for the last column and row.
  const vq::platform::brush b = vq::platform::solid_brush(color);
  dc.fill_rect({r.left, r.top, r.right, r.top + 1}, b);
  dc.fill_rect({r.left, r.bottom - 1, r.right, r.bottom}, b);
  dc.fill_rect({r.left, r.top, r.left + 1, r.bottom}, b);
  dc.fill_rect({r.right - 1, r.top, r.right, r.bottom}, b);
}

}  // namespace

void draw_arrow_preview(vq::platform::dc& dc, std::int32_t w, std::int32_t, const arrow_head_values& v) {
  if (v.height < 0) return;
  const std::int32_t h = v.height, p = v.peak, c = v.center, t = v.thickness;
  // With h = 120 and t = 20 the notches lie at y 70 and 50, evenly about the axis at 60.
  const ipoint lower_notch{c, (h + t) / 2}, peak_low{p, h}, notch_high{c, (h - t) / 2};
  {
    vq::platform::selected_pen pen(dc, vq::platform::solid_pen(k_head));
    vq::platform::selected_brush brush(dc, vq::platform::solid_brush(k_head));
    const ipoint head[5] = {lower_notch, peak_low, {0, h / 2}, {p, 0}, notch_high};
    dc.polygon(head);
  }
  // The shaft from two thirds of the centre distance to the right edge.
  dc.fill_rect({c * 2 / 3, (h - t) / 2, w, (h + t) / 2}, vq::platform::solid_brush(k_head));
  {
    vq::platform::selected_pen pen(dc, vq::platform::solid_pen(k_axis));
    dc.move_to(0, h / 2);
    dc.line_to(k_axis_end, h / 2);
  }
  // The + 1 keeps the column at the widest point inside the frame, as the right edge is exclusive.
  frame_rect(dc, {0, 0, std::max(p, c) + 1, h}, k_frame);
  // Each mark is a 3 by 3 ring around its point; the centre pixel keeps what was painted before.
  for (const ipoint& m : {lower_notch, peak_low, notch_high}) frame_rect(dc, {m.x - 1, m.y - 1, m.x + 2, m.y + 2}, k_marks);
}
