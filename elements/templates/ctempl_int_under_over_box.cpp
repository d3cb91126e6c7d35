/*
 * Stacks an integral sign with limits above and below it, followed by its operand. The constructor
 * hands the slot table to ctempl_int_frame, whose interface supplies the measured children and
 * gaps that place() works on. That method settles heights first, then slants the limits sideways,
 * and moves the operand last because its left edge depends on where the other three ended up.
 */
#include "elements/templates/ctempl_int_under_over_box.h"

#include <algorithm>

#include "core/model/ceq.h"
#include "elements/templates/op_layout.h"

namespace {

// clang-format off
constexpr template_slot k_slots[] = {
    {template_slot_kind::box,      0, template_slot_level::same},    // operand
    {template_slot_kind::box,      1, template_slot_level::script},  // lower limit
    {template_slot_kind::box,      2, template_slot_level::script},  // upper limit
    {template_slot_kind::integral, 0, template_slot_level::op},      // "\I" or "\V"
};
// clang-format on
constexpr ctempl_desc k_desc{34, large_operator, ordinary, template_header::operand_code, k_slots};

}  // namespace

const ctempl_int_under_over_box ctempl_int_under_over_box::instance;

ctempl_int_under_over_box::ctempl_int_under_over_box() : ctempl_int_frame(k_desc) {}

ceq* ctempl_int_under_over_box::make_node(int32_t stretchy, int32_t integral_kind, int32_t count) {
  return make(34, 2, make_sign(stretchy, integral_kind, count));
}

void ctempl_int_under_over_box::place(ceqn& doc, ceq* node, const int_gaps& g, ceq* operand,
                                      ceq* sign) const {
  ceq* lower = child_at(node, 1);
  ceq* upper = child_at(node, 2);
  // The sign's ink top ends limit_min_gap below the upper limit's ink and
  // operator_over_height below its baseline, whichever is lower.
  const int32_t d = upper->box.top + std::max(upper->extent.bottom + g.min_gap, upper->baseline + g.over_height) -
                    op_layout::ink_top(sign);
  // With an upper limit at top 0, ink bottom 10, baseline 8, min_gap 2 and over_height 5, the
  // sign's ink must start at max(12, 13) = 13; ink at 4 gives d = 9. Operand and sign move
  // together, which keeps their vertical relation.
  if (d > 0) {
    move(operand, 0, d);
    move(sign, 0, d);
  } else {
    move(upper, 0, -d);
  }
  op_layout::put_limit_under_sign(sign, lower, g.under_depth, g.min_gap);
  move(lower, slant_shift(doc, sign, lower, false), 0);
  move(upper, slant_shift(doc, sign, upper, true), 0);
  const int32_t m = std::min(lower->box.left, upper->box.left);
  // A wide or slanted limit may reach left of 0; the operand is left out because its own move
  // follows.
  if (m < 0) {
    for (ceq* c : {sign, lower, upper}) move(c, -m, 0);
  }
  const bool stays = g.operand_may_stay(operand) &&
                     lower->box.top > op_layout::ink_bottom(operand) &&
                     op_layout::ink_bottom(upper) < op_layout::ink_top(operand);
  const int32_t right = std::max({sign->box.right, lower->box.right, upper->box.right});
  move(operand, (stays ? sign->box.right : right) + g.gap, 0);
}
