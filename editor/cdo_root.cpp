/*
 * Maps each item number to a root or division template inserted at the caret. Items 2 and 3 go
 * further: they insert the same template as item 1, then put a ready-made digit in its index slot,
 * all under the template's own undo record.
 */
#include "editor/cdo_root.h"

#include "core/layout/relayout.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "editor/ceqn_editor.h"
#include "editor/palette_item_helpers.h"
#include "elements/celem_char.h"
#include "elements/templates/ctempl_angle_division.h"
#include "elements/templates/ctempl_division.h"
#include "elements/templates/ctempl_division_quotient.h"
#include "elements/templates/ctempl_rdivision.h"
#include "elements/templates/ctempl_rdivision_quotient.h"
#include "elements/templates/ctempl_root_of.h"
#include "elements/templates/ctempl_rroot_of.h"
#include "elements/templates/ctempl_rsqrt.h"
#include "elements/templates/ctempl_sqrt.h"

namespace {

constexpr int32_t k_digit_style = 6;

// Items 2 and 3: a root whose index slot holds the digit; the caret stays
// in the radicand.
bool insert_root_with_index(ceqn_editor& ed, ceqn_do_result& r, int32_t digit) {
  if (ed.attributes_dirty) ed.update_current_attributes();
  // The digit is sized one script step on from the caret's level, which has to be read before the
  // insertion can move the caret.
  const int32_t level = next_script_level(ed.cur_size_level);
  if (!ctempl_root_of::insert_at_cursor(ed, r)) return false;
  ceq* root = recorded_template(r);
  // The index slot is the template's second child.
  ceq* index = root && root->child ? root->child->next : nullptr;
  // Without an index box the root stays as inserted, with no digit, and the item still counts as
  // done.
  if (!index || index->kind != ceq_kind_box) return true;
  ceq* d = make_extra_char(ed, celem_char::plain, digit, k_digit_style, level);
  // The root is already in the equation here, so it has to be taken back before reporting failure.
  if (!d) {
    take_back(ed, r);
    return false;
  }
  // The digit is added straight to the slot with no record of its own and without touching the
  // caret.
  append_to_box(index, d);
  return true;
}

}  // namespace

bool cdo_root::run_item(ceqn_do_result& result, int32_t item) {
  ceqn_editor& ed = *editor;
  switch (item) {
    case 0: return ctempl_sqrt::insert_at_cursor(ed, result);
    case 1: return ctempl_root_of::insert_at_cursor(ed, result);
    case 2: return insert_root_with_index(ed, result, '3');
    case 3: return insert_root_with_index(ed, result, '4');
    case 4: return ctempl_rsqrt::insert_at_cursor(ed, result);
    case 5: return ctempl_rroot_of::insert_at_cursor(ed, result);
    case 6: return ctempl_division::insert_at_cursor(ed, result);
    case 7: return ctempl_division_quotient::insert_at_cursor(ed, result);
    case 8: return ctempl_rdivision::insert_at_cursor(ed, result);
    case 9: return ctempl_rdivision_quotient::insert_at_cursor(ed, result);
    case 10: return ctempl_angle_division::insert_at_cursor(ed, result, 55);
    case 11: return ctempl_angle_division::insert_at_cursor(ed, result, 56);  // variable-size sign
    default: return false;
  }
}
