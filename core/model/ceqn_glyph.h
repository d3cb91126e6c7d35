#pragma once
// An arrowhead outline: a header and its points (font design units of the
// shape, scaled by the arrow sizing to the arrow's font size).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/base/mypoint.h"

class ceqn_glyph {
 public:
  ceqn_glyph() = default;
  ceqn_glyph(const ceqn_glyph&) = default;  // deep copy of the points
  ceqn_glyph& operator=(const ceqn_glyph&) = default;
  virtual ~ceqn_glyph() = default;

  // Left-pointing head from height h, peak distance p, centre distance m,
  // line thickness t and scale s (halves truncate).
  void make_left_head(int32_t h, int32_t p, int32_t m, int32_t t, int32_t s);
  // Right-pointing head from the same measures.
  void make_right_head(int32_t h, int32_t p, int32_t m, int32_t t, int32_t s);

  // The measures read back from an outline of five points (0 without them):
  // a left head has its point 1 below its point 0.
  bool is_left_head() const;
  int32_t peak_distance() const;
  int32_t center_distance() const;
  int32_t line_thickness() const;
  // The mirror image: points reversed, x replaced by length - x.
  ceqn_glyph mirrored() const;
  void set(int32_t count, int32_t scale_, int32_t length_, int32_t height_,
           const mypoint* pts, size_t n);
  bool operator==(const ceqn_glyph& o) const;

  int32_t point_count = 0;
  int32_t scale = 0;   // the "Real size Scale" of the shape
  int32_t length = 0;  // head length along the shaft (the peak distance)
  int32_t height = 0;  // total height of the head
  std::vector<mypoint> points;
};
