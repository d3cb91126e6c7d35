#pragma once
// Puts a symbol palette item (symbol groups 0-17) in with undo.
#include "editor/palette_action.h"

class caction_symbol final : public palette_action {
 public:
  explicit caction_symbol(ceqn_editor* editor) : palette_action(editor, action_kind_symbol) {}

 protected:
  ceqn_do* find_group(int32_t group) const override;
  bool refreshes_attributes() const override { return false; }
};
