#pragma once
#include "editor/ceqn_action.h"

// Caret to the start of its box (a block selection collapses to its start). Never undone.
class caction_home : public ceqn_action {
 public:
  explicit caction_home(ceqn_editor* editor) : ceqn_action(editor, action_kind_home, false) {}
  bool execute() override;
};
