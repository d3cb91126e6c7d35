#include "editor/cdo_integral.h"

#include "elements/templates/ctempl_int_box.h"
#include "elements/templates/ctempl_int_sub_box.h"
#include "elements/templates/ctempl_int_sub_super_box.h"
#include "elements/templates/ctempl_int_under_box.h"
#include "elements/templates/ctempl_int_under_over_box.h"
#include "platform/key_state.h"

namespace {

using integral_insert = bool (*)(ceqn_editor&, ceqn_do_result&, int32_t, int32_t, int32_t);

// Forms in item order within a block (the sub form comes before under-over).
constexpr integral_insert k_forms[] = {
    &ctempl_int_box::insert_at_cursor,             // no limits
    &ctempl_int_under_box::insert_at_cursor,       // limit under
    &ctempl_int_sub_box::insert_at_cursor,         // subscript limit
    &ctempl_int_under_over_box::insert_at_cursor,  // limits under and over
    &ctempl_int_sub_super_box::insert_at_cursor,   // sub- and superscript limits
};

struct integral_block {
  int32_t type;   // 0 plain, 1 contour, 2 clockwise, 3 counter-clockwise contour
  int32_t count;  // signs drawn
};

constexpr integral_block k_blocks[] = {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}, {1, 3}, {2, 1}, {3, 1}};

constexpr int32_t k_forms_per_block = 5;

}  // namespace

bool cdo_integral::run_item(ceqn_do_result& result, int32_t item) {
  // Shift held at the click makes the sign stretch with its operand.
  const int32_t stretchy = vq::platform::get_key_state().is_down(vq::platform::modifier_key::shift) ? 1 : 0;
  const integral_block& b = k_blocks[item / k_forms_per_block];
  return k_forms[item % k_forms_per_block](*editor, result, stretchy, b.type, b.count);
}
