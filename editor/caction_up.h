#pragma once
#include "editor/ceqn_action.h"

// Caret up at the remembered x (a block selection collapses to its start). Never undone.
class caction_up : public ceqn_action {
 public:
  explicit caction_up(ceqn_editor* editor) : ceqn_action(editor, action_kind_up, false) {}
  bool execute() override;
};
