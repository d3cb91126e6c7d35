#include "editor/caction_cut.h"

#include "editor/caction_blockdelete.h"
#include "editor/ceqn_editor.h"

caction_cut::caction_cut(ceqn_editor* editor) : ceqn_action(editor, kind_code, true) {}

caction_cut::~caction_cut() = default;

bool caction_cut::execute() {
  if (state != action_new || !editor) return false;
  if (!editor->copy_to_clipboard()) return false;
  auto del = std::make_unique<caction_blockdelete>(editor);
  if (del->execute()) deletion_ = std::move(del);
  state = action_done;
  return true;
}

bool caction_cut::undo() {
  if (state != action_done) return false;
  if (deletion_ && !deletion_->undo()) return false;
  state = action_undone;
  return true;
}

bool caction_cut::redo() {
  if (state != action_undone) return false;
  if (deletion_ && !deletion_->redo()) return false;
  state = action_done;
  return true;
}
