/*
 * Measures cairo paths and rectangles as device-space boxes and merges them into one bounding box
 * of what was painted. An unknown box travels as nullopt and makes the whole area unknown until
 * the next reset; before the first reset nothing is recorded. A path must be measured while it is
 * still cr's current path, under the matrix it is drawn with.
 */
#include "platform/dc/cairo_damage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vq::platform {

namespace {

// Covers a pixel that an anti-aliased edge only touches.
constexpr double k_edge = 1.0;

}  // namespace

void cairo_damage::reset() {
  tracking_ = true;
  everything_ = false;
  any_ = false;
}

std::optional<device_box> to_device_box(cairo_t* cr, double x1, double y1, double x2, double y2, double margin) {
  // All four corners are needed once the matrix rotates: at 45 degrees, (0,0) and (10,10) land on
  // the same device x, and those two alone would give a box without width.
  double xs[4] = {x1, x2, x1, x2}, ys[4] = {y1, y1, y2, y2};
  double lo_x = std::numeric_limits<double>::infinity(), lo_y = lo_x, hi_x = -lo_x, hi_y = -lo_x;
  for (int i = 0; i < 4; ++i) {
    cairo_user_to_device(cr, &xs[i], &ys[i]);
    lo_x = std::min(lo_x, xs[i]);
    hi_x = std::max(hi_x, xs[i]);
    lo_y = std::min(lo_y, ys[i]);
    hi_y = std::max(hi_y, ys[i]);
  }
  if (!std::isfinite(lo_x) || !std::isfinite(lo_y) || !std::isfinite(hi_x) || !std::isfinite(hi_y)) {
    return std::nullopt;
  }
  return device_box{lo_x - margin, lo_y - margin, hi_x + margin, hi_y + margin};
}

std::optional<device_box> fill_ink(cairo_t* cr) {
  double x1, y1, x2, y2;
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  return to_device_box(cr, x1, y1, x2, y2, k_edge);
}

std::optional<device_box> stroke_ink(cairo_t* cr) {
  double x1, y1, x2, y2;
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  // Ink lies within half the line width of the path, except at miter joins,
  // which reach out to the miter limit times that.
  double reach = cairo_get_line_width(cr) / 2;
  // With line width 2 and miter limit 10, the reach grows from 1 to 10.
  if (cairo_get_line_join(cr) == CAIRO_LINE_JOIN_MITER) reach *= std::max(1.0, cairo_get_miter_limit(cr));
  // The corner of a square cap lies half a line width along and half across from the path's end,
  // hence the diagonal.
  if (cairo_get_line_cap(cr) == CAIRO_LINE_CAP_SQUARE) reach *= std::sqrt(2.0);
  // A user distance of `reach` covers at most this much in device space.
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // Each sum bounds how far one device axis moves when both user axes move by up to reach.
  const double grow = reach * std::max(std::abs(m.xx) + std::abs(m.xy), std::abs(m.yx) + std::abs(m.yy));
  return to_device_box(cr, x1, y1, x2, y2, grow + k_edge);
}

std::optional<device_box> exact_stroke_ink(cairo_t* cr) {
  double x1, y1, x2, y2;
  cairo_stroke_extents(cr, &x1, &y1, &x2, &y2);
  return to_device_box(cr, x1, y1, x2, y2, k_edge);
}

void cairo_damage::add_fill(cairo_t* cr) {
  if (tracking_) add(fill_ink(cr));
}

void cairo_damage::add_user_rect(cairo_t* cr, double x1, double y1, double x2, double y2, double margin) {
  if (tracking_ && !everything_) add(to_device_box(cr, x1, y1, x2, y2, margin));
}

void cairo_damage::add(const std::optional<device_box>& box) {
  if (!tracking_ || everything_) return;
  if (!box) {
    add_everything();
    return;
  }
  // The first box replaces the stored corners, since reset leaves the old ones in place.
  if (!any_) {
    x1_ = box->left, y1_ = box->top, x2_ = box->right, y2_ = box->bottom;
    any_ = true;
    return;
  }
  x1_ = std::min(x1_, box->left);
  y1_ = std::min(y1_, box->top);
  x2_ = std::max(x2_, box->right);
  y2_ = std::max(y2_, box->bottom);
}

void cairo_damage::add_everything() {
  if (tracking_) everything_ = true;
}

std::optional<irect> cairo_damage::area() const {
  if (!tracking_ || everything_) return std::nullopt;
  if (!any_) return irect{};
  // Whole pixels, clamped to the int32 range the DC works in.
  const auto to_int = [](double v) {
    // Halved limits keep right minus left within int32: 1073741823 - (-1073741824) = 2147483647.
    constexpr double lo = std::numeric_limits<std::int32_t>::min() / 2;
    constexpr double hi = std::numeric_limits<std::int32_t>::max() / 2;
    return static_cast<std::int32_t>(std::clamp(v, lo, hi));
  };
  // Rounds outwards, so 1.2 to 3.5 becomes 1 to 4.
  return irect{to_int(std::floor(x1_)), to_int(std::floor(y1_)), to_int(std::ceil(x2_)), to_int(std::ceil(y2_))};
}

}  // namespace vq::platform
