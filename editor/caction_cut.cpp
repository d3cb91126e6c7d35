/*
 * Copies first and deletes second, so a failed copy leaves the selection in place. The deletion is
 * a nested command that does the work of undo and redo. This command's state changes only after
 * the nested one succeeds.
 */
#include "editor/caction_cut.h"

#include "editor/caction_blockdelete.h"
#include "editor/ceqn_editor.h"

caction_cut::caction_cut(ceqn_editor* editor) : ceqn_action(editor, kind_code, true) {}

// Defined here because unique_ptr needs the complete caction_blockdelete to destroy it.
caction_cut::~caction_cut() = default;

bool caction_cut::execute() {
  if (state != action_new || !editor) return false;
  if (!editor->copy_to_clipboard()) return false;
  // A deletion that refuses makes the cut fail: nothing was cut, and the
  // clipboard keeps the copy.
  auto del = std::make_unique<caction_blockdelete>(editor);
  if (!del->execute()) return false;
  // Kept only after success, so a failed cut leaves deletion_ null.
  deletion_ = std::move(del);
  state = action_done;
  return true;
}

bool caction_cut::placed_nodes(std::vector<const ceq*>& out) const {
  return deletion_ && deletion_->placed_nodes(out);
}

bool caction_cut::undo() {
  if (state != action_done || !deletion_) return false;
  if (!deletion_->undo()) return false;
  state = action_undone;
  return true;
}

bool caction_cut::redo() {
  if (state != action_undone || !deletion_) return false;
  if (!deletion_->redo()) return false;
  state = action_done;
  return true;
}
