/*
 * Inserts fence templates from a table row or from glyphs picked in a dialog. Both paths end in
 * insert_fence, which picks the template class by form. The dialog path can instead change the
 * current fence, and after an insertion it writes the chosen height into the new node through the
 * undo record.
 */
#include "editor/cdo_fence.h"

#include <optional>

#include "core/model/ceq.h"
#include "core/model/cinfo_align.h"
#include "editor/edit_dialogs.h"
#include "editor/ceqn_do_result.h"
#include "editor/ceqn_editor.h"
#include "editor/cinfo_do_insert_template.h"
#include "elements/templates/ctempl_left.h"
#include "elements/templates/ctempl_left_right.h"
#include "elements/templates/ctempl_mid.h"
#include "elements/templates/ctempl_right.h"

namespace {

enum class fence_form { both, left, right, middle };

// A value of -1 marks a side that has no fence.
struct fence_item {
  fence_form form;
  int32_t left;   // glyph code of the left (or middle) fence
  int32_t right;  // glyph code of the right fence
};

// clang-format off
constexpr fence_item k_items[] = {
    {fence_form::both, 3, 4},     // ( )
    {fence_form::both, 5, 6},     // [ ]
    {fence_form::both, 7, 8},     // { }
    {fence_form::both, 9, 10},    // angle brackets
    {fence_form::both, 22, 22},   // | |
    {fence_form::both, 24, 24},   // || ||
    {fence_form::both, 33, 34},   // [[ ]]
    {fence_form::both, 39, 40},   // open brackets
    {fence_form::left, 3, -1},
    {fence_form::right, -1, 4},
    {fence_form::left, 5, -1},
    {fence_form::right, -1, 6},
    {fence_form::left, 7, -1},
    {fence_form::right, -1, 8},
    {fence_form::left, 9, -1},
    {fence_form::right, -1, 10},
    {fence_form::left, 22, -1},
    {fence_form::right, -1, 22},
    {fence_form::left, 24, -1},
    {fence_form::right, -1, 24},
    {fence_form::middle, 22, -1},  // middle bars
    {fence_form::middle, 24, -1},
    {fence_form::middle, 57, -1},
};
// clang-format on

constexpr int32_t k_dialog_item = 23;

// Passes on just the glyphs that the form uses; the middle form reads its glyph from left.
bool insert_fence(ceqn_editor& ed, ceqn_do_result& r, const fence_item& f) {
  switch (f.form) {
    case fence_form::both: return ctempl_left_right::insert_at_cursor(ed, r, f.left, f.right);
    case fence_form::left: return ctempl_left::insert_at_cursor(ed, r, f.left);
    case fence_form::right: return ctempl_right::insert_at_cursor(ed, r, f.right);
    case fence_form::middle: return ctempl_mid::insert_at_cursor(ed, r, f.left);
  }
  return false;
}

// The fences the dialog chose, inserted with their height steps.
bool insert_from_dialog(ceqn_editor& ed, ceqn_do_result& r) {
  const std::optional<fence_type_choice> choice = get_edit_dialogs().fence_types(ed, false);
  // An empty choice inserts nothing and reports false.
  if (!choice) return false;
  if (choice->change_current) {
    ed.change_fence_type(choice->left_glyph, choice->right_glyph);
    return false;  // the change is its own undo step
  }
  const int32_t left = choice->left_glyph;
  const int32_t right = choice->right_glyph;
  // No fence on either side makes no template.
  if (left == -1 && right == -1) return false;
  // Starts as a pair and narrows to one side when the other is -1: left -1 with right 4 becomes
  // the right form with glyph 4.
  fence_item f{fence_form::both, left, right};
  if (left == -1) {
    f.form = fence_form::right;
  } else if (right == -1) {
    f.form = fence_form::left;
  }
  const bool ok = insert_fence(ed, r, f);
  // The insert calls take no height, so it is set afterwards on the recorded node. The kind test
  // must come before the record cast, and is_a before the info cast, since static_cast checks
  // neither. Level 0 leaves the node as inserted.
  if (ok && choice->height_level != 0 && r.kind == do_insert_template) {
    auto* rec = static_cast<cinfo_do_insert_template*>(r.record());
    if (rec && rec->node && rec->node->info && rec->node->info->is_a(cinfo_align::class_name)) {
      static_cast<cinfo_align*>(rec->node->info)->align_value = choice->height_level;
    }
  }
  return ok;
}

}  // namespace

bool cdo_fence::run_item(ceqn_do_result& result, int32_t item) {
  if (item == k_dialog_item) return insert_from_dialog(*editor, result);
  return insert_fence(*editor, result, k_items[item]);
}
