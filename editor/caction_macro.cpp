/*
 * Inserts native text through insertion_, which also carries out undo and redo. Each method checks
 * the state first and advances it only after success, so a refused insertion stays new and cannot
 * be undone.
 */
#include "editor/caction_macro.h"

#include <string_view>

#include "editor/ceqn_editor.h"

bool caction_macro::do_action(const mystring& text) {
  if (state != action_new || !editor || editor->is_object_selection()) return false;
  // A fragment is any length and keeps the styles it was stored with.
  native_insertion::options how;
  how.check_length = false;
  how.marked_native = true;
  // The length is passed explicitly, so the text's end does not depend on a terminator.
  if (!insertion_.insert(*editor, std::string_view(text.data(), text.length()), how)) return false;
  editor->refresh_after_change(ceqn_editor::refresh_mark::nothing);
  state = action_done;
  return true;
}

bool caction_macro::undo() {
  if (state != action_done || !editor || !insertion_.undo(*editor)) return false;
  state = action_undone;
  return true;
}

bool caction_macro::redo() {
  if (state != action_undone || !editor || !insertion_.redo(*editor)) return false;
  state = action_done;
  return true;
}
