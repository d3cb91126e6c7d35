/*
 * Hands the size level to the editor from inside the base class's run(), with the option for a
 * message without a selection.
 */
#pragma once
// Size level of the selection.
#include "editor/ceqn_editor.h"
#include "editor/selection_format_action.h"

class caction_eqsize : public selection_format_action {
 public:
  explicit caction_eqsize(ceqn_editor* editor)
      : selection_format_action(editor, action_kind_eqsize, {.message_without_selection = true}) {}
  bool do_action(int32_t level) {
    return run([this, level] { editor->apply_size_level_to_selection(level); });
  }
};
