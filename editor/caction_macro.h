#pragma once
// Inserts a stored fragment of native equation text (a clip or a user item)
// at the caret, replacing a block selection, with its own styles.
#include <string>

#include "core/base/mystring.h"
#include "editor/ceqn_action.h"
#include "editor/native_insertion.h"

class caction_macro final : public ceqn_action {
 public:
  explicit caction_macro(ceqn_editor* editor) : ceqn_action(editor, action_kind_macro, true) {}

  bool do_action(const mystring& native_text);
  bool undo() override;
  bool redo() override;
  bool placed_nodes(std::vector<const ceq*>& out) const override { return insertion_.placed_nodes(out); }

 private:
  native_insertion insertion_;
};
