#pragma once
// Reading a document's arrowhead outline (`ceqn_glyph`) for the arrow and
// harpoon glyphs, and the scale that maps its outline units to device units.
// An outline may come from a settings text: its point list can be shorter
// than its header says, and its design size 0, so every read here is bounded
// and no scale divides by zero.
#include <cstdint>

#include "core/base/mypoint.h"

class ceq;
class ceqn;
class ceqn_glyph;

class arrowhead_outline {
 public:
  explicit arrowhead_outline(const ceqn_glyph& glyph);

  // Points that exist: the smaller of the header's count and the list.
  int32_t count() const { return count_; }
  int32_t last() const { return count_ - 1; }
  // A figure needs at least two points and a usable design size.
  bool drawable() const { return count_ >= 2 && design_ >= 1; }
  // Point i, the index held within 0..count - 1; (0, 0) for an empty outline.
  mypoint point(int32_t i) const;
  float width() const { return static_cast<float>(width_); }
  float height() const { return static_cast<float>(height_); }
  // Outline units per point.
  int32_t design() const { return design_; }

 private:
  const ceqn_glyph& glyph_;
  int32_t count_;
  int32_t width_;
  int32_t height_;
  int32_t design_;
};

// Device units per outline unit for a glyph: the point size of the size level
// of the glyph's parent (its own level without a parent) in device units,
// over (full size x design). 0 when the design size is below 1.
float arrow_scale(const ceqn& doc, const ceq* glyph, int32_t design);

// Shaft thickness from the scaled distance between two attach points:
// round(s x y_to - s x y_from) - 1, at least 0 (device units).
int32_t arrow_shaft_thickness(float s, int32_t y_from, int32_t y_to);
