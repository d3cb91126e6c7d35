#include "app/core/dialogs/style/arrow_preview_drawing.h"

#include <algorithm>
#include <cmath>

#include "core/model/ceqn_glyph.h"
#include "platform/dc/dc.h"

namespace {

using vq::platform::ipoint;
using vq::platform::rgb;

constexpr std::int32_t k_margin = 8;
constexpr std::int32_t k_mark = 2;  // half the side of a red mark
constexpr vq_colorref k_head = rgb(58, 58, 58);
constexpr vq_colorref k_frame = rgb(170, 170, 170);
constexpr vq_colorref k_axis = rgb(0, 0, 255);
constexpr vq_colorref k_marks = rgb(255, 0, 0);

}  // namespace

void draw_arrow_preview(vq::platform::dc& dc, std::int32_t w, std::int32_t h, const arrow_head_values& v) {
  if (v.height < 0 || w <= 2 * k_margin || h <= 2 * k_margin) return;
  ceqn_glyph head;
  head.make_left_head(v.height, v.peak, v.center, v.thickness, v.scale);
  const std::int32_t head_width = std::max({v.peak, v.center, 1});
  // The head fills at most two thirds of the width, so that the shaft shows.
  const float scale = std::min(float(w - 2 * k_margin) * 2.0f / 3.0f / float(head_width),
                               float(h - 2 * k_margin) / float(std::max(v.height, 1)));
  const std::int32_t top = (h - std::int32_t(std::lround(float(v.height) * scale))) / 2;
  auto at = [&](std::int32_t x, std::int32_t y) {
    return ipoint{k_margin + std::int32_t(std::lround(float(x) * scale)), top + std::int32_t(std::lround(float(y) * scale))};
  };

  const ipoint frame_a = at(0, 0);
  const ipoint frame_b = at(head_width, v.height);
  {
    vq::platform::selected_pen pen(dc, vq::platform::solid_pen(k_frame));
    vq::platform::selected_brush brush(dc, vq::platform::hollow_brush());
    dc.rectangle({frame_a.x, frame_a.y, frame_b.x + 1, frame_b.y + 1});
  }
  {
    vq::platform::selected_pen pen(dc, vq::platform::solid_pen(k_head));
    vq::platform::selected_brush brush(dc, vq::platform::solid_brush(k_head));
    const ipoint shaft_a = at(v.center * 2 / 3, (v.height - v.thickness) / 2);
    const ipoint shaft_b = at(0, (v.height + v.thickness) / 2);
    dc.rectangle({shaft_a.x, shaft_a.y, w, std::max(shaft_b.y, shaft_a.y + 1)});
    ipoint outline[5];
    for (std::size_t i = 0; i < 5; ++i) outline[i] = at(head.points[i].x, head.points[i].y);
    dc.polygon(outline);
  }
  {
    vq::platform::selected_pen pen(dc, vq::platform::solid_pen(k_axis));
    const ipoint axis = at(0, v.height / 2);
    dc.move_to(0, axis.y);
    dc.line_to(w, axis.y);
  }
  const vq::platform::brush red = vq::platform::solid_brush(k_marks);
  for (std::size_t i : {std::size_t(0), std::size_t(1), std::size_t(2)}) {
    const ipoint p = at(head.points[i].x, head.points[i].y);
    dc.fill_rect({p.x - k_mark, p.y - k_mark, p.x + k_mark + 1, p.y + k_mark + 1}, red);
  }
}
