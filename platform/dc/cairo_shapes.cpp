#include "platform/dc/cairo_shapes.h"

#include <algorithm>
#include <cmath>

namespace vq::platform {
namespace {

// Ellipse arc in a scaled space: cairo_arc on a unit circle, scaled by the radii.
void elliptic_arc(cairo_t* cr, double cx, double cy, double rx, double ry, double a0, double a1,
                  bool negative) {
  if (rx <= 0 || ry <= 0) {
    cairo_line_to(cr, cx, cy);
    return;
  }
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  if (negative) {
    cairo_arc_negative(cr, 0, 0, 1, a0, a1);
  } else {
    cairo_arc(cr, 0, 0, 1, a0, a1);
  }
  cairo_restore(cr);
}

}  // namespace

device_box shape_box(const irect& r, bool fill_form, double o) {
  if (fill_form) return {double(r.left), double(r.top), double(r.right), double(r.bottom)};
  // The outline runs through the first and last pixel of the box.
  return {r.left + o, r.top + o, std::max(r.left + o, r.right - 1 + o),
          std::max(r.top + o, r.bottom - 1 + o)};
}

void add_points(cairo_t* cr, std::span<const ipoint> points, double o, bool close) {
  if (points.empty()) return;
  const std::size_t n = points.size();
  double first_x = points[0].x + o, first_y = points[0].y + o;
  double last_x = points[n - 1].x + o, last_y = points[n - 1].y + o;
  if (!close && o != 0 && n >= 2) {
    // GDI paints the first pixel of an open line and leaves out the last: move
    // both ends back by half a pixel along their segment, so the stroke runs
    // from the first pixel's edge to the last pixel's edge.
    auto back = [o](double& x, double& y, const ipoint& from, const ipoint& to) {
      const double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
      if (len == 0) return;
      x -= o * dx / len;
      y -= o * dy / len;
    };
    back(first_x, first_y, points[0], points[1]);
    back(last_x, last_y, points[n - 2], points[n - 1]);
  }
  cairo_move_to(cr, first_x, first_y);
  for (std::size_t i = 1; i + 1 < n; ++i) cairo_line_to(cr, points[i].x + o, points[i].y + o);
  if (n >= 2) cairo_line_to(cr, last_x, last_y);
  if (close) cairo_close_path(cr);
}

void add_box(cairo_t* cr, const device_box& b) {
  cairo_rectangle(cr, b.left, b.top, b.right - b.left, b.bottom - b.top);
}

void add_ellipse(cairo_t* cr, const device_box& b) {
  cairo_new_sub_path(cr);
  elliptic_arc(cr, (b.left + b.right) / 2, (b.top + b.bottom) / 2, (b.right - b.left) / 2,
               (b.bottom - b.top) / 2, 0, 2 * M_PI, false);
  cairo_close_path(cr);
}

void add_round_rect(cairo_t* cr, const device_box& b, double corner_w, double corner_h) {
  const double rx = std::clamp(corner_w / 2, 0.0, (b.right - b.left) / 2);
  const double ry = std::clamp(corner_h / 2, 0.0, (b.bottom - b.top) / 2);
  cairo_new_sub_path(cr);
  elliptic_arc(cr, b.right - rx, b.top + ry, rx, ry, -M_PI / 2, 0, false);
  elliptic_arc(cr, b.right - rx, b.bottom - ry, rx, ry, 0, M_PI / 2, false);
  elliptic_arc(cr, b.left + rx, b.bottom - ry, rx, ry, M_PI / 2, M_PI, false);
  elliptic_arc(cr, b.left + rx, b.top + ry, rx, ry, M_PI, 3 * M_PI / 2, false);
  cairo_close_path(cr);
}

void add_arc(cairo_t* cr, const device_box& b, ipoint start, ipoint end, double o) {
  const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
  const double rx = (b.right - b.left) / 2, ry = (b.bottom - b.top) / 2;
  // Angles of the radials, in the ellipse's unit-circle space (y down).
  auto angle = [&](ipoint p) {
    const double dx = p.x + o - cx, dy = p.y + o - cy;
    return std::atan2(rx > 0 ? dy / std::max(ry, 1e-9) : dy, ry > 0 ? dx / std::max(rx, 1e-9) : dx);
  };
  double a0 = angle(start), a1 = angle(end);
  // Counter-clockwise on a y-down screen is decreasing angle; a full turn when equal.
  if (a1 >= a0) a1 -= 2 * M_PI;
  cairo_new_sub_path(cr);
  elliptic_arc(cr, cx, cy, rx, ry, a0, a1, true);
}

}  // namespace vq::platform
