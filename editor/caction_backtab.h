#pragma once
#include "editor/ceqn_action.h"

// Caret to the previous slot (a block selection collapses to its start). Never undone.
class caction_backtab : public ceqn_action {
 public:
  explicit caction_backtab(ceqn_editor* editor) : ceqn_action(editor, action_kind_backtab, false) {}
  bool execute() override;
};
