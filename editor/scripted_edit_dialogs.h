#pragma once
// Dialogs answered from a script, for tests: each dialog takes the next
// scripted answer of its kind (an empty answer is Cancel) and every opening
// is counted with the arguments it got.
#include <cstdint>
#include <deque>
#include <optional>

#include "editor/edit_dialogs.h"

class scripted_edit_dialogs : public edit_dialogs {
 public:
  std::optional<fence_type_choice> fence_types(ceqn_editor& editor, bool change_mode) override;
  std::optional<horizontal_fence_choice> horizontal_fences(ceqn_editor& editor,
                                                           bool change_mode) override;
  std::optional<frame_type_choice> frame_types(ceqn_editor& editor, int32_t box_style,
                                               bool current_frame_exists) override;
  std::optional<matrix_dialog_settings> matrix(ceqn_editor& editor, int32_t columns,
                                               int32_t rows) override;
  bool define_shape_page(ceqn_editor& editor) override;

  std::deque<std::optional<fence_type_choice>> fence_answers;
  std::deque<std::optional<horizontal_fence_choice>> horizontal_answers;
  std::deque<std::optional<frame_type_choice>> frame_answers;
  std::deque<std::optional<matrix_dialog_settings>> matrix_answers;
  std::deque<bool> shape_answers;

  // How often each dialog was opened, and the last arguments it got.
  int32_t fence_opened = 0;
  int32_t horizontal_opened = 0;
  int32_t frame_opened = 0;
  int32_t matrix_opened = 0;
  int32_t shape_opened = 0;
  bool last_change_mode = false;
  int32_t last_box_style = 0;
  bool last_frame_exists = false;
  int32_t last_columns = 0;
  int32_t last_rows = 0;
};
