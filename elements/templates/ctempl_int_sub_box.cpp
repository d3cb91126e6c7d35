/*
 * Sets a lower limit beside an integral sign and the operand after either the sign or the limit.
 * The base class's layout calls place once the sign has its size.
 */
#include "elements/templates/ctempl_int_sub_box.h"

#include "core/model/ceq.h"
#include "elements/templates/op_layout.h"

namespace {

// clang-format off
constexpr template_slot k_slots[] = {
    {template_slot_kind::box,      0, template_slot_level::same},    // operand
    {template_slot_kind::box,      1, template_slot_level::script},  // lower limit
    {template_slot_kind::integral, 0, template_slot_level::op},      // "\I" or "\V"
};
// clang-format on
constexpr ctempl_desc k_desc{31, large_operator, ordinary, template_header::operand_code, k_slots};

}  // namespace

const ctempl_int_sub_box ctempl_int_sub_box::instance;

ctempl_int_sub_box::ctempl_int_sub_box() : ctempl_int_frame(k_desc) {}

ceq* ctempl_int_sub_box::make_node(int32_t stretchy, int32_t integral_kind, int32_t count) {
  return make(31, 1, make_sign(stretchy, integral_kind, count));
}

void ctempl_int_sub_box::place(ceqn& doc, ceq* node, const int_gaps& g, ceq* operand,
                               ceq* sign) const {
  ceq* lower = child_at(node, 1);
  place_side_lower(doc, g, sign, lower);
  // The limit must already be placed for this test. Ink ending at 40 clears a limit whose top is
  // 42; at 40 the strict comparison fails and the operand starts right of the limit.
  const bool stays = g.operand_may_stay(operand) && lower->box.top > op_layout::ink_bottom(operand);
  move(operand, (stays ? sign->box.right : lower->box.right) + g.gap, 0);
}
