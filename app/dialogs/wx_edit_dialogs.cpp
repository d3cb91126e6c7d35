/*
 * Opens the editor's format dialogs modally and turns their outcome into optional results, where
 * an empty one means there is nothing to apply. The parent window is asked for at each opening, so
 * it can differ from call to call.
 */
#include "app/dialogs/wx_edit_dialogs.h"

#include "app/dialogs/fence/fence_types_dialog.h"
#include "app/dialogs/fence/frame_corner_dialog.h"
#include "app/dialogs/fence/horizontal_fence_dialog.h"
#include "app/dialogs/matrix/matrix_dialog.h"

std::optional<fence_type_choice> wx_edit_dialogs::fence_types(ceqn_editor& editor, bool change_mode) {
  fence_types_dialog dialog(parent_(), editor, change_mode);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return dialog.result();
}

std::optional<horizontal_fence_choice> wx_edit_dialogs::horizontal_fences(ceqn_editor& editor, bool change_mode) {
  horizontal_fence_dialog dialog(parent_(), editor, change_mode);
  dialog.ShowModal();  // every choice is disabled: it only closes
  // Empty whatever button closed the dialog, so the caller gets no choice from here.
  return std::nullopt;
}

std::optional<frame_type_choice> wx_edit_dialogs::frame_types(ceqn_editor&, int32_t box_style,
                                                              bool current_frame_exists) {
  // The editor is not needed: the box style and the frame's existence arrive as arguments.
  frame_corner_dialog dialog(parent_(), box_style, current_frame_exists);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return frame_type_choice{dialog.code(), dialog.change_current()};
}

std::optional<matrix_dialog_settings> wx_edit_dialogs::matrix(ceqn_editor&, int32_t columns, int32_t rows) {
  matrix_dialog dialog(parent_(), columns, rows);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return dialog.settings();
}

// Without a define_shape function the answer is false and nothing is called.
bool wx_edit_dialogs::define_shape_page(ceqn_editor& editor) { return define_shape_ && define_shape_(editor); }
