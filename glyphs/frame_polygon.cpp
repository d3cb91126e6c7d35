/*
 * Steps an angle around a centre to give a regular polygon's points, its width or its drawn
 * outline. The three functions repeat the same stepping, so they must change together if width and
 * outline are to agree.
 */
#include "glyphs/frame_polygon.h"

#include <cmath>

#include "core/services/layout_numbers.h"
#include "platform/dc/dc.h"

namespace {
constexpr double k_turn = 6.2831853071796;
}  // namespace

std::vector<frame_fpoint> regular_polygon_points(double cx, double cy, double radius, double start,
                                                 int32_t count) {
  std::vector<frame_fpoint> out;
  if (count < 1) return out;
  double angle = start;
  for (int32_t i = 0; i < count; ++i) {
    // The angle advances first, so with start 0 and count 4 the first point lies a quarter turn on
    // and the last at a full turn.
    angle += k_turn / count;
    out.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
  }
  return out;
}

int32_t polygon_width(double radius, double start, int32_t count) {
  if (count < 1) return 0;
  // Starting both at 0 includes the centre in the span: a single point at offset 10 gives width
  // 10.
  int32_t lo = 0, hi = 0;
  double angle = start;
  for (int32_t i = 0; i < count; ++i) {
    angle += k_turn / count;
    const int32_t v = round_to_int(radius * std::cos(angle));
    if (v < lo) lo = v;
    if (v > hi) hi = v;
  }
  return hi - lo;
}

void draw_polygon_outline(vq::platform::dc& dc, int32_t cx, int32_t cy, double radius, double start,
                          int32_t count) {
  if (count < 1) return;
  double angle = start;
  int32_t x0 = 0, y0 = 0;
  for (int32_t i = 0; i < count; ++i) {
    angle += k_turn / count;
    const int32_t x = round_to_int(std::cos(angle) * radius + cx);
    const int32_t y = round_to_int(std::sin(angle) * radius + cy);
    if (i == 0) {
      dc.move_to(x, y);
      x0 = x;
      y0 = y;
    } else {
      dc.line_to(x, y);
    }
  }
  // Closes on the saved first point, so rounding in the summed angle cannot leave a gap.
  dc.line_to(x0, y0);
}
