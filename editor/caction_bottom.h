#pragma once
#include "editor/ceqn_action.h"

// Caret to the end of the equation (a block selection collapses to its end). Never undone.
class caction_bottom : public ceqn_action {
 public:
  explicit caction_bottom(ceqn_editor* editor) : ceqn_action(editor, action_kind_bottom, false) {}
  bool execute() override;
};
