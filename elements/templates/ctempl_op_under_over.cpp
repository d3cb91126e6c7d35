/*
 * Builds and lays out an operator slot with one limit above and one below. The vertical order
 * matters: the operator is first set below the upper limit, and the lower limit is then set below
 * the operator's new position. Horizontally the widest child stays where it is and the other two
 * are centred on it.
 */
#include "elements/templates/ctempl_op_under_over.h"

#include "core/model/ceq.h"
#include "elements/celem_box.h"
#include "elements/templates/op_layout.h"

namespace {

// clang-format off
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 4, template_slot_level::op},      // operator slot
    {template_slot_kind::box, 1, template_slot_level::script},  // lower limit
    {template_slot_kind::box, 2, template_slot_level::script},  // upper limit
};
// clang-format on
constexpr ctempl_desc k_desc{27, large_operator, ordinary, template_header::bare, k_slots};

}  // namespace

const ctempl_op_under_over ctempl_op_under_over::instance;

ctempl_op_under_over::ctempl_op_under_over() : ctempl(k_desc) {}

ceq* ctempl_op_under_over::make_node() {
  return build(27, {celem_box::make_node(4, 3), celem_box::make_node(1, 1), celem_box::make_node(2, 1)},
               false);
}

void ctempl_op_under_over::layout(ceqn& doc, ceq* node) const {
  ceq* op = child_at(node, 0);
  ceq* lower = child_at(node, 1);
  ceq* upper = child_at(node, 2);
  if (!op || !lower || !upper) return;
  op_layout::prepare_font(doc, node);
  op_layout::put_below_upper(doc, op, upper);
  op_layout::put_lower_below(doc, op, lower);

  // Centre on the widest; the operator slot wins a tie, then the upper limit.
  const int32_t wo = op_layout::width(op);
  const int32_t wl = op_layout::width(lower);
  const int32_t wu = op_layout::width(upper);
  if (wo >= wl && wo >= wu) {
    move(lower, (wo - wl) / 2, 0);
    move(upper, (wo - wu) / 2, 0);
  } else if (wl > wu) {
    // With widths 20 for the operator, 30 for the lower limit and 24 for the upper, the operator
    // moves 5 and the upper limit 3. No child is moved left in any of the three cases.
    move(op, (wl - wo) / 2, 0);
    move(upper, (wl - wu) / 2, 0);
  } else {
    move(op, (wu - wo) / 2, 0);
    move(lower, (wu - wl) / 2, 0);
  }
  finish_plain(node, op_layout::axis_baseline(node, op));
}
