#pragma once
// Delete: the forward twin of Backspace: deletes the item after the caret (a
// template is first selected), removes a character's last accent, or joins
// the next line onto this one.
#include "editor/delete_key_action.h"

class caction_delete : public delete_key_action {
 public:
  explicit caction_delete(ceqn_editor* editor) : delete_key_action(editor, action_kind_delete, true) {}
};
