#include "editor/cdo_sum.h"

#include "core/tables/ceqn_symbol.h"
#include "elements/celem_char.h"
#include "elements/templates/ctempl_op_box.h"
#include "elements/templates/ctempl_op_sub_box.h"
#include "elements/templates/ctempl_op_sub_super_box.h"
#include "elements/templates/ctempl_op_under_box.h"
#include "elements/templates/ctempl_op_under_over_box.h"

namespace {

using operator_insert = bool (*)(ceqn_editor&, ceqn_do_result&, int32_t, int32_t);

// Forms in item order of the sum and the other large operators.
constexpr operator_insert k_forms[] = {
    &ctempl_op_box::insert_at_cursor,             // no limits
    &ctempl_op_under_box::insert_at_cursor,       // limit under
    &ctempl_op_under_over_box::insert_at_cursor,  // limits under and over
    &ctempl_op_sub_box::insert_at_cursor,         // subscript limit
    &ctempl_op_sub_super_box::insert_at_cursor,   // sub- and superscript limits
};

}  // namespace

bool cdo_sum::insert_operator(ceqn_editor& editor, ceqn_do_result& result, int32_t form, int32_t symbol) {
  if (form < 0 || form >= form_count) return false;
  return k_forms[form](editor, result, symbol, 1);
}

bool cdo_sum::run_item(ceqn_do_result& result, int32_t item) {
  if (item == form_count) return celem_char::insert_at_cursor(*editor, result, celem_char::symbol, k_sum_symbol);
  return insert_operator(*editor, result, item, k_sum_symbol);
}
