/*
 * Builds five-point arrowheads and reads their measures back from the points. The order of the
 * points carries the meaning: 0 and 4 are where the head meets the shaft, 1 and 3 are the outer
 * peaks, and 2 is the tip. A left head starts at the bottom and a right head at the top, with y
 * growing downwards, and is_left_head tells them apart by this. The distance readers depend on
 * that order and on length, so a change to one of the make functions must be matched in them.
 */
#include "core/model/ceqn_glyph.h"

#include <algorithm>
#include <cstdlib>

// count and n are stored separately and not checked against each other. pts must hold n points and
// must not point into this glyph's own vector, which assign overwrites.
void ceqn_glyph::set(int32_t count, int32_t scale_, int32_t length_, int32_t height_,
                     const mypoint* pts, size_t n) {
  point_count = count;
  scale = scale_;
  length = length_;
  height = height_;
  points.assign(pts, pts + n);
}

// With h = 10, p = 6, m = 4, t = 2 the points are (4,6), (6,10), (0,5), (6,0), (4,4): the tip lies
// at x = 0 and the shaft edges are 2 apart around the middle.
void ceqn_glyph::make_left_head(int32_t h, int32_t p, int32_t m, int32_t t, int32_t s) {
  const mypoint pts[] = {{m, (h + t) / 2}, {p, h}, {0, h / 2}, {p, 0}, {m, (h - t) / 2}};
  set(5, s, p, h, pts, 5);
}

void ceqn_glyph::make_right_head(int32_t h, int32_t p, int32_t m, int32_t t, int32_t s) {
  // k is the x of the shaft end and q the x of the tip, chosen so that the smallest x is 0. For h
  // = 10, p = 6, m = 4, t = 2, k is 2 and q is 6, giving (2,4), (0,0), (6,5), (0,10), (2,6), the
  // same points as the mirrored left head. With m = 8 the shaft end lies furthest left, so k is 0
  // and q is 8.
  const int32_t k = m < p ? p - m : 0;
  const int32_t q = std::max(p, m);
  const mypoint pts[] = {{k, (h - t) / 2}, {q - p, 0}, {q, h / 2}, {q - p, h}, {k, (h + t) / 2}};
  set(5, s, p, h, pts, 5);
}

// In the left head above, y goes from 6 to 10; in the right one, from 4 to 0. This needs a shaft
// thinner than the head. False is also the answer for fewer than five points, so it does not prove
// a right head.
bool ceqn_glyph::is_left_head() const { return points.size() >= 5 && points[1].y > points[0].y; }

int32_t ceqn_glyph::peak_distance() const {
  if (points.size() < 5) return 0;
  // Both directions measure from the tip: a left head has it at x = 0, so x is the distance
  // itself, while a right head counts back from length. With p = 6 that is 6, or 6 - 0.
  return is_left_head() ? points[1].x : length - points[1].x;
}

int32_t ceqn_glyph::center_distance() const {
  if (points.size() < 5) return 0;
  return is_left_head() ? points[0].x : length - points[0].x;
}

int32_t ceqn_glyph::line_thickness() const {
  if (points.size() < 5) return 0;
  // The two halves truncate alike, so the thickness comes back exactly: h = 10 and t = 3 give y
  // values 6 and 3. The absolute value is needed because point 0 is the lower one in a left head
  // and the upper one in a right head.
  return std::abs(points[0].y - points[4].y);
}

ceqn_glyph ceqn_glyph::mirrored() const {
  ceqn_glyph out;
  out.point_count = point_count;
  out.scale = scale;
  out.length = length;
  out.height = height;
  // Flipping x alone would leave the lower shaft point at index 0, and is_left_head would still
  // report a left head. Walking backwards restores the point order of the opposite direction.
  // Mirroring twice gives the original outline.
  for (auto it = points.rbegin(); it != points.rend(); ++it) {
    out.points.emplace_back(length - it->x, it->y);
  }
  return out;
}

bool ceqn_glyph::operator==(const ceqn_glyph& o) const {
  // The sizes are compared here, before the loop, so that indexing o.points stays within bounds.
  // Points are compared in order, so the same shape starting at another point is not equal.
  if (point_count != o.point_count || scale != o.scale || length != o.length ||
      height != o.height || points.size() != o.points.size()) {
    return false;
  }
  for (size_t i = 0; i < points.size(); ++i) {
    if (!points[i].equals_point(o.points[i])) return false;
  }
  return true;
}
