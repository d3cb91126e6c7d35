#include "editor/caction_selectall.h"

#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"

bool caction_selectall::execute() {
  if (state != action_new || !editor || !editor->root) return false;
  ceq* root = editor->root;
  // An empty root box (or a multi-line box of empty lines) has nothing to select.
  bool empty = !root->child;
  if (root->kind == ceq_kind_multibox) {
    empty = true;
    for (ceq* l = root->child; l; l = l->next) empty = empty && !l->child;
  }
  if (empty) return false;
  editor->select_whole_equation();
  editor->update_current_attributes();
  return true;
}
