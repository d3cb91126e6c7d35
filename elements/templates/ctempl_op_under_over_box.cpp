/*
 * Lays out a large operator sign with limits centred above and below it, then the operand. Heights
 * are settled from the top down: upper limit against sign, then lower limit under the sign. The
 * limits are then centred, the group is brought back to a left edge of at least 0, and the operand
 * is placed last, since its offset depends on how far the limits stick out.
 */
#include "elements/templates/ctempl_op_under_over_box.h"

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
constexpr ctempl_desc k_desc{39, large_operator, ordinary, template_header::operand_code, k_slots};

}  // namespace

const ctempl_op_under_over_box ctempl_op_under_over_box::instance;

ctempl_op_under_over_box::ctempl_op_under_over_box() : ctempl_with_operand(k_desc) {}

ceq* ctempl_op_under_over_box::make_node(int32_t symbol_id, int32_t count) {
  return make(39, 2, celem_largeop::make_node(symbol_id, count));
}

void ctempl_op_under_over_box::layout(ceqn& doc, ceq* node) const {
  ceq* operand = child_at(node, 0);
  ceq* lower = child_at(node, 1);
  ceq* upper = child_at(node, 2);
  ceq* op = child_at(node, 3);
  if (!operand || !lower || !upper || !op) return;
  // This class rounds its gaps.
  const int32_t g32 = op_layout::gap(doc, operator_gap, point_size(doc, node), true);
  const float full = op_layout::level_size(doc, 0);
  const int32_t g30 = op_layout::gap(doc, operator_over_height, full, true);
  const int32_t g31 = op_layout::gap(doc, operator_under_depth, full, true);
  const int32_t g12 = op_layout::gap(doc, limit_min_gap, full, true);
  begin(doc, node, operand, op);

  // The operator's ink top ends limit_min_gap below the upper limit's ink and
  // operator_over_height below its baseline, whichever is lower.
  const int32_t d = upper->box.top + std::max(upper->extent.bottom + g12, upper->baseline + g30) -
                    op_layout::ink_top(op);
  // With the upper limit's top at 0, ink bottom 8, baseline 7, g12 = 2 and g30 = 5, the sign's ink
  // must start at max(10, 12) = 12. Ink at 9 gives d = 3 and moves sign and operand down together,
  // keeping their alignment. Ink at 15 gives d = -3 and lowers the upper limit by 3 instead.
  if (d > 0) {
    move(operand, 0, d);
    move(op, 0, d);
  } else {
    move(upper, 0, -d);
  }
  op_layout::put_limit_under_sign(op, lower, g31, g12);

  // Each width is halved separately in integers: a sign of 21 and a limit of 30 give 10 - 15 = -5.
  const int32_t h = op_layout::width(op) / 2;
  move(lower, h - op_layout::width(lower) / 2, 0);
  move(upper, h - op_layout::width(upper) / 2, 0);
  const int32_t m = std::min(lower->box.left, upper->box.left);
  // The operand is left out of this shift because it is placed later from the shifted right edges.
  if (m < 0) {
    for (ceq* c : {op, lower, upper}) move(c, -m, 0);
  }

  // Limits wider than the operator that reach into the operand push it right.
  const bool upper_in = upper->box.right > op->box.right &&
                        op_layout::ink_bottom(upper) > operand->box.top;
  const bool lower_in = lower->box.right > op->box.right &&
                        lower->box.top < op_layout::ink_bottom(operand);
  // Only a limit that reaches into the operand counts. With the sign ending at 30, the lower limit
  // at 36 and the upper at 40, an intruding lower limit alone gives x = 36.
  int32_t x = op->box.right;
  if (upper_in && lower_in)
    x = std::max(lower->box.right, upper->box.right);
  else if (upper_in)
    x = upper->box.right;
  else if (lower_in)
    x = lower->box.right;
  move(operand, x + g32, 0);
  op_layout::finish_from_operand(node, operand);
}
