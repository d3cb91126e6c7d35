/*
 * Builds and lays out an operator slot with a lower limit at its right. The limit is pushed past
 * the operator's right edge and then hung from the bottom of the operator's ink. The baseline is
 * taken from the operator, not from the limit.
 */
#include "elements/templates/ctempl_op_sub.h"

#include "core/model/ceq.h"
#include "elements/celem_box.h"
#include "elements/templates/op_layout.h"

namespace {

// clang-format off
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 4, template_slot_level::op},      // operator slot
    {template_slot_kind::box, 1, template_slot_level::script},  // lower limit
};
// clang-format on
constexpr ctempl_desc k_desc{25, large_operator, ordinary, template_header::bare, k_slots};

}  // namespace

const ctempl_op_sub ctempl_op_sub::instance;

ctempl_op_sub::ctempl_op_sub() : ctempl(k_desc) {}

ceq* ctempl_op_sub::make_node() {
  return build(25, {celem_box::make_node(4, 3), celem_box::make_node(1, 1)}, false);
}

void ctempl_op_sub::layout(ceqn& doc, ceq* node) const {
  ceq* op = child_at(node, 0);
  ceq* lower = child_at(node, 1);
  if (!op || !lower) return;
  op_layout::prepare_font(doc, node);
  // With the operator ending at 20 and p1 giving 1, the limit moves 21 to the right.
  move(lower, op->box.right + op_layout::p1(doc), 0);
  op_layout::hang_lower(doc, op, op_layout::ink_bottom(op), lower);
  finish_plain(node, op_layout::axis_baseline(node, op));
}
