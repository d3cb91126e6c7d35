/*
 * Hands the recolouring to the base class's run() as a callback, with clear_layout_on_swap chosen
 * for this kind of format change.
 */
#pragma once
// Colour of the selection.
#include "editor/ceqn_editor.h"
#include "editor/selection_format_action.h"

class caction_color : public selection_format_action {
 public:
  explicit caction_color(ceqn_editor* editor)
      : selection_format_action(editor, action_kind_color, {.clear_layout_on_swap = true}) {}
  bool do_action(int32_t colour_id) {
    return run([this, colour_id] { editor->apply_colour_to_selection(colour_id); });
  }
};
