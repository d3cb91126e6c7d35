#pragma once
#include "editor/ceqn_action.h"

// Selects the whole equation; refused for an empty root box. Never undone.
class caction_selectall : public ceqn_action {
 public:
  explicit caction_selectall(ceqn_editor* editor) : ceqn_action(editor, action_kind_selectall, false) {}
  bool execute() override;
};
