#pragma once
// The shaped outlines of the frame glyph (box styles 7 to 36, and the box
// with a diagonal drawn for any style outside 0 to 36), traced on a device
// context as move_to / line_to figures, so the same routine strokes the
// outline and, inside an open path, builds the figure the fill paints.
// Device units; fractional coordinates are truncated.
#include <cstdint>

#include "core/base/myrect.h"

class ceq;
class ceqn;
namespace vq::platform {
class dc;
}

struct box_frame_outline {
  // Geometry of a frame in `box` (absolute) drawn with line width `p`, its
  // corner sizes from spacings 137 and 138 at the size of the glyph's
  // template (its own level without one).
  box_frame_outline(const ceqn& doc, const ceq* glyph, const myrect& box, int32_t p);

  // Traces the outline of `style`: nothing for styles 0 to 10 (sides, circle,
  // ellipse and rounded rectangles are drawn by the caller). The diagonal of
  // an unknown style is traced only when `with_diagonal`.
  void trace(vq::platform::dc& dc, int32_t style, bool with_diagonal) const;

  int32_t L, T, R, B;  // the box
  int32_t P;           // line width
  int32_t h;           // round(P / 2)
  int32_t l, t, r, b;  // L + h, T + h, R - P, B - P
  double rx, ry;       // corner sizes, at least 1 pt, at most half the box
  int32_t n, m;        // round(rx / 2), round(ry / 2)
  double z, zc;        // slant of the slanted styles, and its clamp to the width
  int32_t mid, cx;     // integer middles of the box

 private:
  void concave_corners(vq::platform::dc& dc) const;
  void star(vq::platform::dc& dc) const;
};
