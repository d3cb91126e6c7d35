/*
 * Lays out a large operator sign, a lower limit at its right, and the operand after them. The sign
 * is the last child although it is drawn first. The limit must be placed before the operand,
 * because its final top and right edge decide how close the operand may come to the sign.
 */
#include "elements/templates/ctempl_op_sub_box.h"

#include "core/model/ceq.h"
#include "core/tables/spacing_index.h"
#include "elements/celem_largeop.h"
#include "elements/templates/op_layout.h"

namespace {

// clang-format off
constexpr template_slot k_slots[] = {
    {template_slot_kind::box,     0, template_slot_level::same},    // operand
    {template_slot_kind::box,     1, template_slot_level::script},  // lower limit
    {template_slot_kind::largeop, 0, template_slot_level::op},      // "\L"
};
// clang-format on
constexpr ctempl_desc k_desc{36, large_operator, ordinary, template_header::operand_code, k_slots};

}  // namespace

const ctempl_op_sub_box ctempl_op_sub_box::instance;

ctempl_op_sub_box::ctempl_op_sub_box() : ctempl_with_operand(k_desc) {}

ceq* ctempl_op_sub_box::make_node(int32_t symbol_id, int32_t count) {
  return make(36, 1, celem_largeop::make_node(symbol_id, count));
}

void ctempl_op_sub_box::layout(ceqn& doc, ceq* node) const {
  ceq* operand = child_at(node, 0);
  ceq* lower = child_at(node, 1);
  ceq* op = child_at(node, 2);
  if (!operand || !lower || !op) return;
  const int32_t g32 = op_layout::gap(doc, operator_gap, point_size(doc, node));
  begin(doc, node, operand, op);
  op_layout::hang_lower(doc, op, op_layout::ink_bottom(op), lower);
  move(lower, op->box.right + op_layout::p1(doc), 0);
  // A limit wholly below the operand's ink leaves the operand next to the
  // operator; otherwise the operand follows the limit.
  const bool below = lower->box.top > op_layout::ink_bottom(operand);
  // With the sign ending at 20, the limit at 35 and a gap of 3, the operand moves 23 when the
  // limit is clear below its ink, and 38 otherwise.
  move(operand, (below ? op->box.right : lower->box.right) + g32, 0);
  op_layout::finish_from_operand(node, operand);
}
