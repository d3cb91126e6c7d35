/*
 * Builds and lays out a base with an arrow below it. The factory joins an empty box and an arrow
 * glyph in the order of the slot table, and layout reads them back by the same indexes. Layout
 * hands the pair to place_vector_arrow first, then lowers the arrow to clear the base, and closes
 * the template on the base's baseline last.
 */
#include "elements/templates/ctempl_underarrow.h"

#include <algorithm>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/services/layout_numbers.h"
#include "core/tables/spacing_index.h"
#include "elements/celem_box.h"
#include "elements/templates/arrow_layout.h"
#include "elements/templates/over_under_layout.h"

namespace {

// clang-format off
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 0, template_slot_level::same},    // base
    {template_slot_kind::glyph, 0, template_slot_level::same},  // arrow
};
// clang-format on
constexpr ctempl_desc k_desc{43, ordinary, ordinary, template_header::opt, k_slots};

}  // namespace

const ctempl_underarrow ctempl_underarrow::instance;

ctempl_underarrow::ctempl_underarrow() : ctempl(k_desc) {}

// The arrow is made first, so a code that yields no glyph returns before a box has been allocated.
ceq* ctempl_underarrow::make_node(int32_t code) {
  ceq* arrow = make_arrow_glyph(code, arrow_under);
  if (!arrow) return nullptr;
  return build(43, {celem_box::make_node(0, 0), arrow}, true);
}

void ctempl_underarrow::layout(ceqn& doc, ceq* node) const {
  ceq* b = child_at(node, 0);
  ceq* g = child_at(node, 1);
  if (!b || !g) return;
  const deco_measures m(doc, node);
  const float dd = m.s(under_arrow_depth);
  const float gap = std::max(0.0f, m.s(underbar_min_gap_below));
  measure_font(doc, node, 0);
  place_vector_arrow(doc, m, b, g, m.r(min_arrow_width), arrow_under, overhang_half::truncated);
  // The arrow's axis at least `under_arrow_depth` below the base's baseline
  // and the minimum gap below its ink (or `nested_bar_gap` below a nested bar).
  const auto gbl = static_cast<float>(g->baseline);
  // This is a shift for the arrow, not a baseline, hence the subtraction of gbl. With the base's
  // baseline at 20, dd 6 and gbl 4 it is 22; an ink bottom of 23 with gap 2 gives 21, so 22 wins.
  const float by_depth = static_cast<float>(b->baseline) + dd - gbl;
  const float n = m.s(nested_bar_gap);
  int32_t y = 0;
  float v;
  if (n > 0.0f && doc.find_underline_bottom(b, y))
    v = std::max(by_depth, static_cast<float>(y) + n - gbl);
  else
    v = std::max(by_depth, static_cast<float>(b->extent.bottom) + gap - gbl);
  move(g, 0, round_to_int(v));
  finish(node, b, b->box.top + b->baseline);
}
