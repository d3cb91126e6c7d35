#pragma once
#include "editor/ceqn_action.h"

// Caret to the end of its box (a block selection collapses to its end). Never undone.
class caction_end : public ceqn_action {
 public:
  explicit caction_end(ceqn_editor* editor) : ceqn_action(editor, action_kind_end, false) {}
  bool execute() override;
};
