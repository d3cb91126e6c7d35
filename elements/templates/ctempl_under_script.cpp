#include "elements/templates/ctempl_under_script.h"

#include <algorithm>

#include "core/model/ceq.h"
#include "core/tables/spacing_index.h"
#include "elements/celem_box.h"
#include "elements/templates/limit_measures.h"

namespace {

// clang-format off
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 0, template_slot_level::same},    // base
    {template_slot_kind::box, 1, template_slot_level::script},  // lower limit
};
// clang-format on
constexpr ctempl_desc k_desc{22, ordinary, ordinary, template_header::opt, k_slots};

}  // namespace

const ctempl_under_script ctempl_under_script::instance;

ctempl_under_script::ctempl_under_script() : ctempl(k_desc) {}

ceq* ctempl_under_script::make_node() {
  return build(22, {celem_box::make_node(0, 0), celem_box::make_node(1, 1)}, true);
}

void ctempl_under_script::layout(ceqn& doc, ceq* node) const {
  ceq* b = child_at(node, 0);
  ceq* d = child_at(node, 1);
  if (!b || !d) return;
  const int32_t gd = limit_measures::gap(doc, b, limit_depth);
  measure_font(doc, node, 0);
  // The limit's (first) baseline at least limit_depth below the base's, and
  // its box top at least one point below the base's ink.
  const int32_t a = b->baseline - limit_measures::first_baseline(d) + gd;
  const int32_t ink = static_cast<int32_t>(one_point(doc)) + b->extent.bottom;
  move(d, 0, b->box.top + std::max(a, ink));
  const int32_t wd = limit_measures::width(d);
  const int32_t wb = limit_measures::width(b);
  if (wd > wb)
    move(b, (wd - wb) / 2, 0);
  else
    move(d, (wb - wd) / 2, 0);
  finish_plain(node, b->box.top + b->baseline);
}
