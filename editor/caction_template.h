#pragma once
// Performs a template palette item (template groups 0-17) with undo.
#include "editor/palette_action.h"

class caction_template final : public palette_action {
 public:
  explicit caction_template(ceqn_editor* editor) : palette_action(editor, action_kind_template) {}

 protected:
  ceqn_do* find_group(int32_t group) const override;
  bool refreshes_attributes() const override { return true; }
};
