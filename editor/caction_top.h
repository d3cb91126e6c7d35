#pragma once
#include "editor/ceqn_action.h"

// Caret to the start of the equation (a block selection collapses to its start). Never undone.
class caction_top : public ceqn_action {
 public:
  explicit caction_top(ceqn_editor* editor) : ceqn_action(editor, action_kind_top, false) {}
  bool execute() override;
};
