#pragma once
// Backspace: deletes the item before the caret (a template is first
// selected), removes a character's last accent, unwraps an accent template,
// or joins the line with the one above it.
#include "editor/delete_key_action.h"

class caction_backdelete : public delete_key_action {
 public:
  explicit caction_backdelete(ceqn_editor* editor) : delete_key_action(editor, action_kind_backdelete, false) {}
};
