#pragma once
// "Math Default": the selection goes back to the size levels of its
// containers and to automatic styles.
#include "editor/ceqn_editor.h"
#include "editor/selection_format_action.h"

class caction_defaultstyle : public selection_format_action {
 public:
  explicit caction_defaultstyle(ceqn_editor* editor)
      : selection_format_action(editor, action_kind_defaultstyle, {.keep_caret = false}) {}
  bool execute() override {
    return run([this] { editor->normalize_selection(); });
  }
};
