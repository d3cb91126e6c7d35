#include "elements/templates/ctempl_int_sub_super_box.h"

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
constexpr ctempl_desc k_desc{32, large_operator, ordinary, template_header::operand_code, k_slots};

}  // namespace

const ctempl_int_sub_super_box ctempl_int_sub_super_box::instance;

ctempl_int_sub_super_box::ctempl_int_sub_super_box() : ctempl_int_frame(k_desc) {}

ceq* ctempl_int_sub_super_box::make_node(int32_t stretchy, int32_t integral_kind, int32_t count) {
  return make(32, 2, make_sign(stretchy, integral_kind, count));
}

void ctempl_int_sub_super_box::place(ceqn& doc, ceq* node, const int_gaps& g, ceq* operand,
                                     ceq* sign) const {
  ceq* lower = child_at(node, 1);
  ceq* upper = child_at(node, 2);
  op_layout::hang_upper(doc, sign, op_layout::ink_top(sign), upper);
  // Its horizontal place does not depend on the vertical shift below.
  place_side_lower(doc, g, sign, lower);
  if (upper->box.top < 0) {
    const int32_t dy = -upper->box.top;
    for (ceq* c : {sign, operand, lower, upper}) move(c, 0, dy);
  }
  move(upper, sign->box.right + g.p1, 0);
  // The operand stays beside the sign when it fits between the limits.
  const bool stays = g.operand_may_stay(operand) &&
                     lower->box.top > op_layout::ink_bottom(operand) &&
                     op_layout::ink_bottom(upper) < op_layout::ink_top(operand);
  move(operand, (stays ? sign->box.right : std::max(lower->box.right, upper->box.right)) + g.gap, 0);
}
