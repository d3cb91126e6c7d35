#pragma once
#include "editor/ceqn_action.h"

// Caret to the next slot (a block selection collapses to its end). Never undone.
class caction_tab : public ceqn_action {
 public:
  explicit caction_tab(ceqn_editor* editor) : ceqn_action(editor, action_kind_tab, false) {}
  bool execute() override;
};
