/*
 * Lays out a large operator sign with both limits at its right, then the operand. Vertical
 * placement comes first, because the choice of the operand's horizontal position compares its ink
 * with the limits. The sign is the last child, after the operand and the two limits.
 */
#include "elements/templates/ctempl_op_sub_super_box.h"

#include <algorithm>

#include "core/model/ceq.h"
#include "core/tables/spacing_index.h"
#include "elements/celem_largeop.h"
#include "elements/templates/op_layout.h"

namespace {

// clang-format off
constexpr template_slot k_slots[] = {
    {template_slot_kind::box,     0, template_slot_level::same},    // operand
    {template_slot_kind::box,     1, template_slot_level::script},  // lower limit
    {template_slot_kind::box,     2, template_slot_level::script},  // upper limit
    {template_slot_kind::largeop, 0, template_slot_level::op},      // "\L"
};
// clang-format on
constexpr ctempl_desc k_desc{37, large_operator, ordinary, template_header::operand_code, k_slots};

}  // namespace

const ctempl_op_sub_super_box ctempl_op_sub_super_box::instance;

ctempl_op_sub_super_box::ctempl_op_sub_super_box() : ctempl_with_operand(k_desc) {}

ceq* ctempl_op_sub_super_box::make_node(int32_t symbol_id, int32_t count) {
  return make(37, 2, celem_largeop::make_node(symbol_id, count));
}

void ctempl_op_sub_super_box::layout(ceqn& doc, ceq* node) const {
  ceq* operand = child_at(node, 0);
  ceq* lower = child_at(node, 1);
  ceq* upper = child_at(node, 2);
  ceq* op = child_at(node, 3);
  if (!operand || !lower || !upper || !op) return;
  const int32_t g32 = op_layout::gap(doc, operator_gap, point_size(doc, node));
  begin(doc, node, operand, op);
  op_layout::hang_upper(doc, op, op_layout::ink_top(op), upper);
  op_layout::hang_lower(doc, op, op_layout::ink_bottom(op), lower);
  if (upper->box.top < 0) {
    const int32_t dy = -upper->box.top;
    // The operand moves down together with the sign and limits; leaving it behind would break its
    // vertical alignment with the sign and spoil the fit test below.
    for (ceq* c : {op, operand, lower, upper}) move(c, 0, dy);
  }
  const int32_t x = op->box.right + op_layout::p1(doc);
  move(upper, x, 0);
  move(lower, x, 0);
  // The operand stays next to the operator when it fits between the limits.
  const bool fits = lower->box.top > op_layout::ink_bottom(operand) &&
                    op_layout::ink_bottom(upper) < operand->box.top;
  // With the sign ending at 20, the limits at 32 and 36 and a gap of 3, a fitting operand moves
  // 23. If it touches the height of even one limit, it clears the wider of the two and moves 39.
  move(operand, (fits ? op->box.right : std::max(lower->box.right, upper->box.right)) + g32, 0);
  op_layout::finish_from_operand(node, operand);
}
