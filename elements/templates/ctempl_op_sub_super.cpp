/*
 * Builds and lays out an operator slot with both limits stacked at its right. The limits share one
 * left offset and are hung from the operator's top and bottom. The baseline is computed last,
 * because a tall upper limit can still push the operator down.
 */
#include "elements/templates/ctempl_op_sub_super.h"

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
constexpr ctempl_desc k_desc{24, large_operator, ordinary, template_header::bare, k_slots};

}  // namespace

const ctempl_op_sub_super ctempl_op_sub_super::instance;

ctempl_op_sub_super::ctempl_op_sub_super() : ctempl(k_desc) {}

ceq* ctempl_op_sub_super::make_node() {
  return build(24, {celem_box::make_node(4, 3), celem_box::make_node(1, 1), celem_box::make_node(2, 1)},
               false);
}

void ctempl_op_sub_super::layout(ceqn& doc, ceq* node) const {
  ceq* op = child_at(node, 0);
  ceq* lower = child_at(node, 1);
  ceq* upper = child_at(node, 2);
  if (!op || !lower || !upper) return;
  op_layout::prepare_font(doc, node);
  const int32_t x = op->box.right + op_layout::p1(doc);
  move(upper, x, 0);
  move(lower, x, 0);
  // The upper limit hangs from the operator's box top, while the lower one hangs from the bottom
  // of its ink.
  op_layout::hang_upper(doc, op, op->box.top, upper);
  op_layout::hang_lower(doc, op, op_layout::ink_bottom(op), lower);
  // A tall upper limit pushes everything down so that nothing starts above 0.
  if (upper->box.top < 0) {
    // An upper limit starting at -4 gives dy = 4; moving all three by it keeps their distances
    // unchanged.
    const int32_t dy = -upper->box.top;
    move(op, 0, dy);
    move(lower, 0, dy);
    move(upper, 0, dy);
  }
  finish_plain(node, op_layout::axis_baseline(node, op));
}
