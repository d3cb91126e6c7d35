/*
 * Walks an outline's contours to find its exact ink box, then rounds that box outwards to
 * whole-unit glyph metrics. Segment end points go into the box directly; curves add the interior
 * points where x or y turns, since control points may lie outside the ink.
 */
#include "platform/fonts/outline_bounds.h"

#include <algorithm>
#include <cmath>

namespace vq::platform {
namespace {

struct box_builder {
  outline_box box;
  bool any = false;

  void add(outline_point p) {
    if (!any) {
      // The first point seeds all four sides; growing from the zero box would wrongly take in the
      // origin.
      box = {p.x, p.y, p.x, p.y};
      any = true;
      return;
    }
    box.left = std::min(box.left, p.x);
    box.right = std::max(box.right, p.x);
    box.top = std::min(box.top, p.y);
    box.bottom = std::max(box.bottom, p.y);
  }
};

outline_point lerp(outline_point a, outline_point b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Extremum of one coordinate of a quadratic: derivative zero at t = (p0-p1)/(p0-2p1+p2).
void add_quadratic_extrema(box_builder& b, outline_point p0, outline_point p1, outline_point p2) {
  auto at = [&](double t) { return lerp(lerp(p0, p1, t), lerp(p1, p2, t), t); };
  const double dx = p0.x - 2 * p1.x + p2.x;
  const double dy = p0.y - 2 * p1.y + p2.y;
  if (dx != 0) {
    // For x values 0, 10, 0, dx is -20 and t is 0.5, which gives the extremum x = 5.
    const double t = (p0.x - p1.x) / dx;
    if (t > 0 && t < 1) b.add(at(t));
  }
  if (dy != 0) {
    const double t = (p0.y - p1.y) / dy;
    if (t > 0 && t < 1) b.add(at(t));
  }
}

// Roots in (0, 1) of the cubic's derivative a t^2 + b t + c for one coordinate.
template <typename F>
void cubic_roots(double p0, double p1, double p2, double p3, F&& use) {
  // These are the derivative's coefficients divided by 3, which leaves its roots unchanged.
  const double a = -p0 + 3 * p1 - 3 * p2 + p3;
  const double b = 2 * (p0 - 2 * p1 + p2);
  const double c = p1 - p0;
  constexpr double tiny = 1e-12;
  // With a near zero the derivative is linear, and dividing by 2a would blow up.
  if (std::fabs(a) < tiny) {
    if (std::fabs(b) > tiny) use(-c / b);
    return;
  }
  const double disc = b * b - 4 * a * c;
  // No real root means the coordinate never turns back, so the end points bound it.
  if (disc < 0) return;
  const double s = std::sqrt(disc);
  use((-b + s) / (2 * a));
  use((-b - s) / (2 * a));
}

void add_cubic_extrema(box_builder& bb, outline_point p0, outline_point p1, outline_point p2,
                       outline_point p3) {
  auto at = [&](double t) {
    const outline_point a = lerp(p0, p1, t), b = lerp(p1, p2, t), c = lerp(p2, p3, t);
    return lerp(lerp(a, b, t), lerp(b, c, t), t);
  };
  auto use = [&](double t) {
    if (t > 0 && t < 1) bb.add(at(t));
  };
  cubic_roots(p0.x, p1.x, p2.x, p3.x, use);
  cubic_roots(p0.y, p1.y, p2.y, p3.y, use);
}

}  // namespace

std::optional<outline_box> outline_bounds(const glyph_outline& outline) {
  box_builder b;
  for (const auto& contour : outline.contours) {
    outline_point last = contour.start;
    b.add(last);
    for (const auto& s : contour.segments) {
      switch (s.kind) {
        case segment_kind::line:
          last = s.p[0];
          break;
        case segment_kind::quadratic:
          add_quadratic_extrema(b, last, s.p[0], s.p[1]);
          last = s.p[1];
          break;
        case segment_kind::cubic:
          add_cubic_extrema(b, last, s.p[0], s.p[1], s.p[2]);
          last = s.p[2];
          break;
      }
      b.add(last);
    }
  }
  if (!b.any) return std::nullopt;
  return b.box;
}

glyph_metrics metrics_from_outline(const glyph_outline& outline) {
  // Scaled font units carry float noise: 10.0000001 must not grow to 11.
  constexpr double slack = 1e-6;
  glyph_metrics m;
  m.cell_inc_x = std::int16_t(std::lround(outline.advance_x));
  const auto box = outline_bounds(outline);
  // Both sides must be tiny: a stroke flat in only one direction still gets a placed box.
  if (!box || (box->right - box->left < slack && box->bottom - box->top < slack)) {
    m.black_box_x = m.black_box_y = 1;
    return m;
  }
  const double left = std::floor(box->left + slack);
  const double right = std::ceil(box->right - slack);
  // Negating y turns the outline's y down into y up: top -7.3 and bottom 2.1 give 8 and -3, so a
  // height of 11.
  const double top_up = std::ceil(-box->top - slack);     // ink top above the baseline
  const double bottom_up = std::floor(-box->bottom + slack);
  m.origin_x = std::int32_t(left);
  m.origin_y = std::int32_t(top_up);
  // A vertical line exactly at x = 3 has left and right both 3; the minimum keeps its width at 1.
  m.black_box_x = std::uint32_t(std::max(1.0, right - left));
  m.black_box_y = std::uint32_t(std::max(1.0, top_up - bottom_up));
  return m;
}

}  // namespace vq::platform
