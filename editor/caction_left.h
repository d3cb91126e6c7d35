#pragma once
#include "editor/ceqn_action.h"

// Caret one step left (a block selection collapses to its start). Never undone.
class caction_left : public ceqn_action {
 public:
  explicit caction_left(ceqn_editor* editor) : ceqn_action(editor, action_kind_left, false) {}
  bool execute() override;
};
