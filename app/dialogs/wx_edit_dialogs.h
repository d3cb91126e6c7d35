#pragma once
// The editor's format dialogs (fence types, horizontal bars, frame types, matrix) as
// windows; installed at start-up. The Define Shape page belongs to the Equation
// Preferences sheet, which answers it through `define_shape`.
#include <functional>

#include "editor/edit_dialogs.h"

class wxWindow;

class wx_edit_dialogs : public edit_dialogs {
 public:
  // `parent` gives the window the dialogs belong to when they open.
  explicit wx_edit_dialogs(std::function<wxWindow*()> parent, std::function<bool(ceqn_editor&)> define_shape = {})
      : parent_(std::move(parent)), define_shape_(std::move(define_shape)) {}
  std::optional<fence_type_choice> fence_types(ceqn_editor& editor, bool change_mode) override;
  std::optional<horizontal_fence_choice> horizontal_fences(ceqn_editor& editor, bool change_mode) override;
  std::optional<frame_type_choice> frame_types(ceqn_editor& editor, int32_t box_style,
                                               bool current_frame_exists) override;
  std::optional<matrix_dialog_settings> matrix(ceqn_editor& editor, int32_t columns, int32_t rows) override;
  bool define_shape_page(ceqn_editor& editor) override;

 private:
  std::function<wxWindow*()> parent_;
  std::function<bool(ceqn_editor&)> define_shape_;
};
