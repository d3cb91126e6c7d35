/*
 * Inserts script templates at the caret, empty for items 0 to 5 and filled for the rest. The
 * filled ones insert a plain superscript, build their characters apart from the tree, and attach
 * them only when all of them exist, so a failure can undo the whole step.
 */
#include "editor/cdo_sbspscript.h"

#include "core/layout/relayout.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "editor/ceqn_editor.h"
#include "editor/palette_item_helpers.h"
#include "elements/celem_char.h"
#include "elements/templates/ctempl_lsubscript.h"
#include "elements/templates/ctempl_lsubscript_lsuperscript.h"
#include "elements/templates/ctempl_lsuperscript.h"
#include "elements/templates/ctempl_subscript.h"
#include "elements/templates/ctempl_subscript_superscript.h"
#include "elements/templates/ctempl_superscript.h"

namespace {

constexpr int32_t k_digit_style = 6;
constexpr int32_t k_minus_style = 10;
constexpr int32_t k_minus_symbol = 291;

// Items 6-8: a superscript holding 2, 3 or -1, the caret after it.
bool insert_power(ceqn_editor& ed, ceqn_do_result& r, int32_t item) {
  if (ed.attributes_dirty) ed.update_current_attributes();
  // Read before the insertion, which may move the caret to another level.
  const int32_t level = next_script_level(ed.cur_size_level);
  if (!ctempl_superscript::insert_at_cursor(ed, r)) return false;
  ceq* script = recorded_template(r);
  ceq* slot = ctempl::target_slot(script);
  ceq* first = nullptr;
  ceq* second = nullptr;
  // Item 8 needs two characters, the minus symbol and then '1'; item 6 makes only '2' and item 7
  // only '3', leaving second null.
  if (item == 8) {
    first = make_extra_char(ed, celem_char::symbol, k_minus_symbol, k_minus_style, level);
    second = make_extra_char(ed, celem_char::plain, '1', k_digit_style, level);
  } else {
    first = make_extra_char(ed, celem_char::plain, item == 6 ? '2' : '3', k_digit_style, level);
  }
  // The new characters are not in the tree yet, so taking back the template would not free them;
  // they are deleted here first.
  if (!slot || !first || (item == 8 && !second)) {
    delete_node_tree(first);
    delete_node_tree(second);
    take_back(ed, r);
    return false;
  }
  // A wrapped selection stays in the slot, ahead of the new content.
  append_to_box(slot, first);
  // For items 6 and 7 second is null, so this relies on append_to_box accepting null.
  append_to_box(slot, second);
  // Moves the caret out of the slot to the script's place in its parent; with a block selection
  // the caret is left alone.
  if (!ed.block_sel && script->parent) ed.set_caret(script->parent, script);
  return true;
}

}  // namespace

bool cdo_sbspscript::run_item(ceqn_do_result& result, int32_t item) {
  ceqn_editor& ed = *editor;
  switch (item) {
    case 0: return ctempl_superscript::insert_at_cursor(ed, result);
    case 1: return ctempl_subscript::insert_at_cursor(ed, result);
    case 2: return ctempl_subscript_superscript::insert_at_cursor(ed, result);
    case 3: return ctempl_lsuperscript::insert_at_cursor(ed, result);
    case 4: return ctempl_lsubscript::insert_at_cursor(ed, result);
    case 5: return ctempl_lsubscript_lsuperscript::insert_at_cursor(ed, result);
    default: return insert_power(ed, result, item);
  }
}
