/*
 * Hands the style to the editor from inside the base class's run(), with the no-selection message
 * on and keep_caret turned off.
 */
#pragma once
// Style of the selection.
#include "editor/ceqn_editor.h"
#include "editor/selection_format_action.h"

class caction_eqstyle : public selection_format_action {
 public:
  explicit caction_eqstyle(ceqn_editor* editor)
      : selection_format_action(editor, action_kind_eqstyle,
                                {.message_without_selection = true, .keep_caret = false}) {}
  bool do_action(int32_t style) {
    return run([this, style] { editor->apply_style_to_selection(style); });
  }
};
