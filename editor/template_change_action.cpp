/*
 * Carries the shared part of commands that exchange one value. A derived command stores its new
 * value and calls keep_caret and finish; undo and redo then restore the caret, run the same
 * exchange and refresh. The state allows undo only after done and redo only after undone, so the
 * exchanges alternate.
 */
#include "editor/template_change_action.h"

void leave_object_selection(ceqn_editor& ed) {
  // The caret must not stay after a glyph or an accent once the selection
  // is off: it goes after the template or character that holds the object.
  if (ed.is_object_selection()) ed.collapse_selection_to_end();
}

template_change_action::template_change_action(ceqn_editor* editor, int32_t kind, ceqn_editor::refresh_mark mark)
    : ceqn_action(editor, kind, true), mark_(mark) {}

void template_change_action::keep_caret() {
  ceqn_editor& ed = *editor;
  // Has to precede the copies below, so that they hold the caret after it has left the glyph or
  // accent.
  leave_object_selection(ed);
  start_box_ = ed.sel_start_box;
  start_item_ = ed.sel_start_item;
  end_box_ = ed.sel_end_box;
  end_item_ = ed.sel_end_item;
  cur_box_ = ed.cur_box;
  cur_item_ = ed.cur_item;
  ed.block_sel = 0;
}

void template_change_action::restore_caret() {
  ceqn_editor& ed = *editor;
  ed.sel_start_box = start_box_;
  ed.sel_start_item = start_item_;
  ed.sel_end_box = end_box_;
  ed.sel_end_item = end_item_;
  ed.set_caret(cur_box_, cur_item_);
  ed.block_sel = 0;
}

bool template_change_action::finish() {
  editor->refresh_after_change(mark_, changed_);
  state = action_done;
  return true;
}

bool template_change_action::undo() {
  if (state != action_done || !editor) return false;
  // The caret goes back first because an exchange may find its template from it, as the alignment
  // commands do.
  restore_caret();
  // On failure the state stays as it was, so the command still counts as done.
  if (!exchange()) return false;
  editor->refresh_after_change(mark_, changed_);
  state = action_undone;
  return true;
}

bool template_change_action::redo() {
  if (state != action_undone || !editor) return false;
  restore_caret();
  if (!exchange()) return false;
  editor->refresh_after_change(mark_, changed_);
  state = action_done;
  return true;
}
