#pragma once
// Measures shared by the limit templates (limits above and below a base, no
// glyph between). Device units (points x zoom / 100).
#include <cstdint>

#include "core/model/ceq.h"
#include "elements/templates/ctempl.h"

namespace limit_measures {

// Spacing parameter k at the size of the base's level, cut toward zero.
inline int32_t gap(const ceqn& doc, const ceq* base, int32_t k) {
  return static_cast<int32_t>(ctempl::dev(doc, k, ctempl::point_size(doc, base)));
}

// Baseline of a lower limit from its top: a multi-line limit's first line
// keeps the distance, not the block's own baseline.
inline int32_t first_baseline(ceq* limit) {
  ceq* line = ctempl::first_line(limit);
  return line == limit ? limit->baseline : line->box.top + line->baseline;
}

inline int32_t width(const ceq* node) { return node->box.width(); }

}  // namespace limit_measures
