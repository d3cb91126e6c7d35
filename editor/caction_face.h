#pragma once
// Bold and italic of the selection: the bits are set or removed; bits 0 make it plain.
#include "editor/ceqn_editor.h"
#include "editor/selection_format_action.h"

class caction_face : public selection_format_action {
 public:
  explicit caction_face(ceqn_editor* editor)
      : selection_format_action(editor, action_kind_face, {.message_without_selection = true}) {}
  bool do_action(int32_t bits, bool set) {
    return run([this, bits, set] { editor->apply_face_to_selection(static_cast<int16_t>(bits), set); });
  }
};
