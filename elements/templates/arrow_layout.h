#pragma once
// Layout steps shared by the arrow templates. Device units, y downwards.
#include <cstdint>

#include "elements/templates/arrow_glyphs.h"

class ceq;
class ceqn;
struct deco_measures;

// How a vector arrow rounds the shift of unequal head and tail overhangs.
enum class overhang_half : uint8_t { rounded, truncated };

// Vector arrows (over, under, centre): stretches the arrow to the base's
// width plus the head and tail overhangs (at least `min_width`), centres the
// narrower of the two and shifts the arrow so that it reaches the head
// overhang beyond the base at its head end and the tail overhang at its tail.
void place_vector_arrow(ceqn& doc, const deco_measures& m, ceq* base, ceq* arrow, int32_t min_width,
                        arrow_use use, overhang_half half);

// Long arrows: the document's right arrowhead, scaled to the template's size.
struct long_arrow_head {
  long_arrow_head(const ceqn& doc, const deco_measures& m, const ceq* node);
  float first_y;  // y of the head outline's first point, device units
  float last_y;   // y of its last point
};

// Baseline of a long-arrow template: centred on the arrow by the template's
// measured font.
int32_t long_arrow_baseline(const ceq* node, const ceq* arrow);
