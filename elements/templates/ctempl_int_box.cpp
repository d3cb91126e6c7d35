/*
 * Sets an operand directly to the right of an integral sign without limits. The base class's
 * layout sizes the sign and pairs the baselines before it calls place, so only a horizontal move
 * remains here.
 */
#include "elements/templates/ctempl_int_box.h"

#include "core/model/ceq.h"
#include "elements/templates/op_layout.h"

namespace {

// clang-format off
constexpr template_slot k_slots[] = {
    {template_slot_kind::box,      0, template_slot_level::same},    // operand
    {template_slot_kind::integral, 0, template_slot_level::op},      // "\I" or "\V"
};
// clang-format on
constexpr ctempl_desc k_desc{30, large_operator, ordinary, template_header::operand_code, k_slots};

}  // namespace

const ctempl_int_box ctempl_int_box::instance;

ctempl_int_box::ctempl_int_box() : ctempl_int_frame(k_desc) {}

ceq* ctempl_int_box::make_node(int32_t stretchy, int32_t integral_kind, int32_t count) {
  return make(30, 0, make_sign(stretchy, integral_kind, count));
}

void ctempl_int_box::place(ceqn& /*doc*/, ceq* /*node*/, const int_gaps& g, ceq* operand,
                           ceq* sign) const {
  // A sign ending at 24 with a gap of 3 moves the operand by 27.
  move(operand, sign->box.right + g.gap, 0);
}
