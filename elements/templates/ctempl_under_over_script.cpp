#include "elements/templates/ctempl_under_over_script.h"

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
    {template_slot_kind::box, 2, template_slot_level::script},  // upper limit
};
// clang-format on
constexpr ctempl_desc k_desc{21, ordinary, ordinary, template_header::bare, k_slots};

}  // namespace

const ctempl_under_over_script ctempl_under_over_script::instance;

ctempl_under_over_script::ctempl_under_over_script() : ctempl(k_desc) {}

ceq* ctempl_under_over_script::make_node() {
  return build(21,
               {celem_box::make_node(0, 0), celem_box::make_node(1, 1),
                celem_box::make_node(2, 1)},
               false);
}

void ctempl_under_over_script::layout(ceqn& doc, ceq* node) const {
  ceq* b = child_at(node, 0);
  ceq* d = child_at(node, 1);
  ceq* u = child_at(node, 2);
  if (!b || !d || !u) return;
  const int32_t gh = limit_measures::gap(doc, b, limit_height);
  const int32_t gd = limit_measures::gap(doc, b, limit_depth);
  // At least one device unit between an ink and the next box.
  const int32_t gm = std::max(limit_measures::gap(doc, b, limit_min_gap), 1);
  measure_font(doc, node, 0);

  // Base under the upper limit: baselines limit_height apart, the base's top
  // limit_min_gap below the limit's ink.
  move(b, 0, u->box.top + std::max(u->extent.bottom + gm, u->baseline - b->baseline + gh));
  // Lower limit under the base, measured from the base's new top.
  const int32_t e = std::max(b->baseline - limit_measures::first_baseline(d) + gd,
                             b->extent.bottom + gm);
  move(d, 0, b->box.top + e);

  // Centre on the widest; on a tie between the limits the upper one counts.
  const int32_t wb = limit_measures::width(b);
  const int32_t wd = limit_measures::width(d);
  const int32_t wu = limit_measures::width(u);
  if (wu > wb || wd > wb) {
    if (wd > wu) {
      move(u, (wd - wu) / 2, 0);
      move(b, (wd - wb) / 2, 0);
    } else {
      move(b, (wu - wb) / 2, 0);
      move(d, (wu - wd) / 2, 0);
    }
  } else {
    move(u, (wb - wu) / 2, 0);
    move(d, (wb - wd) / 2, 0);
  }
  finish_plain(node, b->box.top + b->baseline);
}
