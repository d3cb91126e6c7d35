#pragma once
#include "editor/ceqn_action.h"

// Caret down at the remembered x, which it keeps (a block selection collapses to its end). Never undone.
class caction_down : public ceqn_action {
 public:
  explicit caction_down(ceqn_editor* editor) : ceqn_action(editor, action_kind_down, false) {}
  bool execute() override;
};
