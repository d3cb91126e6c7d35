/*
 * Looks up an item's symbol id in the group's list and inserts that symbol at the caret.
 */
#include "editor/cdo_symbol_group.h"

#include "elements/celem_char.h"

int32_t cdo_symbol_group::symbol_of(int32_t item) const {
  return item >= 0 && static_cast<size_t>(item) < symbols_.size() ? symbols_[static_cast<size_t>(item)] : -1;
}

bool cdo_symbol_group::insert_symbol(ceqn_editor& editor, ceqn_do_result& result, int32_t symbol_id) {
  return celem_char::insert_at_cursor(editor, result, celem_char::symbol, symbol_id);
}

bool cdo_symbol_group::run_item(ceqn_do_result& result, int32_t item) {
  // The item must be inside the list; a group with further items handles those before calling
  // this.
  return insert_symbol(*editor, result, symbols_[static_cast<size_t>(item)]);
}
