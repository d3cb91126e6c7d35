#pragma once
// Regular polygons of the frame styles: the vertices of a polygon around a
// centre, the width of such a polygon, and its outline. The angle advances by
// 2 pi / count before each vertex (radians, y downwards).
#include <cstdint>
#include <vector>

namespace vq::platform {
class dc;
}

struct frame_fpoint {
  frame_fpoint() = default;
  // Any two numbers (device units); no narrowing complaints for ints.
  template <class X, class Y>
  frame_fpoint(X x_, Y y_) : x(static_cast<double>(x_)), y(static_cast<double>(y_)) {}
  double x = 0;
  double y = 0;
};

// The count vertices (cx + r cos a, cy + r sin a), unrounded. None for a
// count below 1.
std::vector<frame_fpoint> regular_polygon_points(double cx, double cy, double radius, double start,
                                                 int32_t count);
// Largest minus smallest rounded radius x cos(angle) over the vertices, both
// extremes starting at 0 (device units). 0 for a count below 1.
int32_t polygon_width(double radius, double start, int32_t count);
// The closed polygon with each vertex rounded, as move_to and line_to calls
// (a figure when a path is open, pen strokes otherwise).
void draw_polygon_outline(vq::platform::dc& dc, int32_t cx, int32_t cy, double radius, double start,
                          int32_t count);
