/*
 * Reads an arrowhead glyph's points within bounds, and works out the factor from its design units
 * to device units and the thickness of a shaft at a given factor.
 */
#include "glyphs/arrowhead_outline.h"

#include <algorithm>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_glyph.h"
#include "core/services/layout_numbers.h"
#include "glyphs/glyph_fit.h"

// The count is held between zero and the points really stored, so point() can trust it.
arrowhead_outline::arrowhead_outline(const ceqn_glyph& glyph)
    : glyph_(glyph),
      count_(static_cast<int32_t>(std::min<int64_t>(std::max(glyph.point_count, 0),
                                                    static_cast<int64_t>(glyph.points.size())))),
      width_(glyph.length),
      height_(glyph.height),
      design_(glyph.scale) {}

mypoint arrowhead_outline::point(int32_t i) const {
  // Must come first: with no points the clamp below would have its upper bound under its lower.
  if (count_ <= 0) return mypoint(0, 0);
  return glyph_.points[static_cast<size_t>(std::clamp(i, 0, count_ - 1))];
}

float arrow_scale(const ceqn& doc, const ceq* glyph, int32_t design) {
  if (!glyph || design < 1) return 0.0f;
  // The parent's size level sets the scale; a glyph without a parent uses its own.
  const ceq* sized = glyph->parent ? glyph->parent : glyph;
  const float full = doc.get_full_size();
  const float device = doc.to_device(glyph_level_points(doc, sized->get_size_level()));
  return device / (full * static_cast<float>(design));
}

int32_t arrow_shaft_thickness(float s, int32_t y_from, int32_t y_to) {
  // One less than the scaled distance, never negative: s 0.5 from 10 to 30 gives 10 - 1 = 9.
  const int32_t t = round_to_int(s * static_cast<float>(y_to) - s * static_cast<float>(y_from)) - 1;
  return t > 0 ? t : 0;
}
