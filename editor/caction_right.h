#pragma once
#include "editor/ceqn_action.h"

// Caret one step right (a block selection collapses to its end). Never undone.
class caction_right : public ceqn_action {
 public:
  explicit caction_right(ceqn_editor* editor) : ceqn_action(editor, action_kind_right, false) {}
  bool execute() override;
};
