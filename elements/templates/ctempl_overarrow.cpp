#include "elements/templates/ctempl_overarrow.h"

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
constexpr ctempl_desc k_desc{44, ordinary, ordinary, template_header::opt, k_slots};

}  // namespace

const ctempl_overarrow ctempl_overarrow::instance;

ctempl_overarrow::ctempl_overarrow() : ctempl(k_desc) {}

ceq* ctempl_overarrow::make_node(int32_t code) {
  ceq* arrow = make_arrow_glyph(code, arrow_over);
  if (!arrow) return nullptr;
  return build(44, {celem_box::make_node(0, 0), arrow}, true);
}

void ctempl_overarrow::layout(ceqn& doc, ceq* node) const {
  ceq* b = child_at(node, 0);
  ceq* g = child_at(node, 1);
  if (!b || !g) return;
  const deco_measures m(doc, node);
  const float h = m.s(over_arrow_height);
  const float gap = m.s(overbar_min_gap_above);
  measure_font(doc, node, 0);
  place_vector_arrow(doc, m, b, g, std::max(1, m.r(min_arrow_width)), arrow_over, overhang_half::rounded);
  if (ends_in_italic(doc, b)) {
    g->box.right += m.r(arrow_italic_overhang);
    g->extent = g->box;
  }
  // The base's baseline at least `over_arrow_height` below the arrow's axis
  // (or its ink `nested_bar_gap` below a nested bar), its ink at least the
  // minimum gap below the arrow's ink: measured from the axis alone, the
  // lower half of the shaft and head reached into capitals ("AB").
  const auto gbl = static_cast<float>(g->baseline);
  const auto arrow_bottom = static_cast<float>(std::max(g->baseline, g->box.bottom));
  const float by_gap = arrow_bottom + gap - static_cast<float>(b->extent.top);
  const float n = m.s(nested_bar_gap);
  int32_t y = 0;
  float v;
  if (n > 0.0f && doc.find_overline_top(b, y))
    v = std::max(gbl + n - static_cast<float>(y), by_gap);
  else
    v = std::max(gbl + h - static_cast<float>(b->baseline), by_gap);
  move(b, 0, round_to_int(v));
  finish(node, b, b->box.top + b->baseline);
}
