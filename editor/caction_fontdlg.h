#pragma once
// The Font dialog's result on the selection: the name, then the face, then
// the size, each only when the dialog says to apply it.
#include "core/base/mystring.h"
#include "editor/ceqn_editor.h"
#include "editor/selection_format_action.h"

class caction_fontdlg : public selection_format_action {
 public:
  explicit caction_fontdlg(ceqn_editor* editor) : selection_format_action(editor, action_kind_fontdlg, {}) {}
  bool do_action(const mystring& name, bool apply_name, int32_t face, bool apply_face, float size,
                 bool apply_size, bool face_set, bool size_relative) {
    return run([&] {
      if (apply_name) editor->apply_font_name_to_selection(name);
      if (apply_face) editor->apply_face_to_selection(face, face_set);
      if (apply_size) editor->apply_font_size_to_selection(size, size_relative);
    });
  }
};
