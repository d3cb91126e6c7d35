/*
 * Lays out a large operator sign with a limit centred below it, then the operand. The sign and
 * limit are settled as a pair first, and the operand is then placed from their right edges. The
 * sign is the last child, after the operand and the limit.
 */
#include "elements/templates/ctempl_op_under_box.h"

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
constexpr ctempl_desc k_desc{38, large_operator, ordinary, template_header::operand_code, k_slots};

}  // namespace

const ctempl_op_under_box ctempl_op_under_box::instance;

ctempl_op_under_box::ctempl_op_under_box() : ctempl_with_operand(k_desc) {}

ceq* ctempl_op_under_box::make_node(int32_t symbol_id, int32_t count) {
  return make(38, 1, celem_largeop::make_node(symbol_id, count));
}

void ctempl_op_under_box::layout(ceqn& doc, ceq* node) const {
  ceq* operand = child_at(node, 0);
  ceq* lower = child_at(node, 1);
  ceq* op = child_at(node, 2);
  if (!operand || !lower || !op) return;
  const int32_t g32 = op_layout::gap(doc, operator_gap, point_size(doc, node));
  // The limit's gaps use the level 0 size, whereas the operand gap above uses the node's own point
  // size.
  const float full = op_layout::level_size(doc, 0);
  const int32_t g31 = op_layout::gap(doc, operator_under_depth, full);
  const int32_t g12 = op_layout::gap(doc, limit_min_gap, full);
  begin(doc, node, operand, op);
  op_layout::put_limit_under_sign(op, lower, g31, g12);
  move(lower, (op_layout::width(op) - op_layout::width(lower)) / 2, 0);
  // A limit wider than the sign starts left of 0. Widths 20 and 30 put it at -5, so both move 5:
  // the sign spans 5 to 25 and the limit 0 to 30. The operand is placed afterwards and needs no
  // shift here.
  if (lower->box.left < 0) {
    const int32_t dx = -lower->box.left;
    move(op, dx, 0);
    move(lower, dx, 0);
  }
  // The operand follows the limit only when the limit sticks out to the
  // right and reaches up into the operand's ink.
  const bool after_op = op->box.right > lower->box.right ||
                        lower->box.top > op_layout::ink_bottom(operand);
  move(operand, (after_op ? op->box.right : lower->box.right) + g32, 0);
  op_layout::finish_from_operand(node, operand);
}
