#include "elements/templates/ctempl_over_script.h"

#include <algorithm>

#include "core/model/ceq.h"
#include "core/tables/spacing_index.h"
#include "elements/celem_box.h"
#include "elements/templates/limit_measures.h"

namespace {

// clang-format off
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 0, template_slot_level::same},    // base
    {template_slot_kind::box, 1, template_slot_level::script},  // upper limit
};
// clang-format on
constexpr ctempl_desc k_desc{23, ordinary, ordinary, template_header::opt, k_slots};

}  // namespace

const ctempl_over_script ctempl_over_script::instance;

ctempl_over_script::ctempl_over_script() : ctempl(k_desc) {}

ceq* ctempl_over_script::make_node() {
  return build(23, {celem_box::make_node(0, 0), celem_box::make_node(2, 1)}, false);
}

void ctempl_over_script::layout(ceqn& doc, ceq* node) const {
  ceq* b = child_at(node, 0);
  ceq* u = child_at(node, 1);
  if (!b || !u) return;
  const int32_t gh = limit_measures::gap(doc, b, limit_height);
  measure_font(doc, node, 0);
  // The base's baseline at least limit_height below the limit's, and its
  // box top at least one point below the limit's ink.
  const auto a = static_cast<int32_t>(one_point(doc) + static_cast<float>(u->extent.bottom));
  const int32_t bl = u->baseline - b->baseline + gh;
  move(b, 0, u->box.top + std::max(a, bl));
  const int32_t wu = limit_measures::width(u);
  const int32_t wb = limit_measures::width(b);
  if (wu > wb)
    move(b, (wu - wb) / 2, 0);
  else
    move(u, (wb - wu) / 2, 0);
  finish_plain(node, b->box.top + b->baseline);
}
