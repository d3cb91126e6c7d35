/*
 * Draws an arrow across the middle of a base box. `place_vector_arrow` settles the arrow's width
 * and sideways position, and the layout then sets its height from the arrow's own baseline, so the
 * stretching must come first.
 */
#include "elements/templates/ctempl_centerarrow.h"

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
constexpr ctempl_desc k_desc{63, ordinary, ordinary, template_header::opt, k_slots};

}  // namespace

const ctempl_centerarrow ctempl_centerarrow::instance;

ctempl_centerarrow::ctempl_centerarrow() : ctempl(k_desc) {}

ceq* ctempl_centerarrow::make_node(int32_t code) {
  ceq* arrow = make_arrow_glyph(code, arrow_over);
  if (!arrow) return nullptr;
  return build(63, {celem_box::make_node(0, 0), arrow}, true);
}

void ctempl_centerarrow::layout(ceqn& doc, ceq* node) const {
  ceq* b = child_at(node, 0);
  ceq* g = child_at(node, 1);
  if (!b || !g) return;
  const deco_measures m(doc, node);
  const float c = m.s(center_arrow_height);
  measure_font(doc, node, 0);
  place_vector_arrow(doc, m, b, g, m.r(min_arrow_width), arrow_over, overhang_half::truncated);
  // The arrow's axis at the middle of the base box, raised by `center_arrow_height`.
  const double v = (b->box.top + b->box.bottom) * 0.5 - g->baseline - c;
  move(g, 0, round_to_int(v));
  // An arrow taller than the base can rise above the origin. A top of -4 moves both children down
  // 4, which keeps their relative position, and the baseline below follows the moved base.
  if (g->box.top < 0) {
    const int32_t d = -g->box.top;
    move(g, 0, d);
    move(b, 0, d);
  }
  finish(node, b, b->box.top + b->baseline);
}
