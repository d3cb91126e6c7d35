/*
 * A test fills the public answer queues, runs a command, then reads the counters and the last
 * arguments. Each dialog records its opening before it draws an answer, so a cancelled opening is
 * counted too. Both fence dialogs write the same mode field, which therefore tells of the later
 * call alone.
 */
#include "editor/scripted_edit_dialogs.h"

namespace {

// The next answer of a script; an empty script cancels.
template <class T>
T next_answer(std::deque<T>& script, T cancelled) {
  if (script.empty()) return cancelled;
  // Copied out before the pop, which destroys the front element.
  T answer = script.front();
  script.pop_front();
  return answer;
}

}  // namespace

std::optional<fence_type_choice> scripted_edit_dialogs::fence_types(ceqn_editor&, bool change_mode) {
  ++fence_opened;
  last_change_mode = change_mode;
  // The type is spelled out because std::nullopt and the deque would deduce different ones.
  return next_answer<std::optional<fence_type_choice>>(fence_answers, std::nullopt);
}

std::optional<horizontal_fence_choice> scripted_edit_dialogs::horizontal_fences(ceqn_editor&,
                                                                                bool change_mode) {
  ++horizontal_opened;
  last_change_mode = change_mode;
  return next_answer<std::optional<horizontal_fence_choice>>(horizontal_answers, std::nullopt);
}

std::optional<frame_type_choice> scripted_edit_dialogs::frame_types(ceqn_editor&, int32_t box_style,
                                                                    bool current_frame_exists) {
  ++frame_opened;
  last_box_style = box_style;
  last_frame_exists = current_frame_exists;
  return next_answer<std::optional<frame_type_choice>>(frame_answers, std::nullopt);
}

std::optional<matrix_dialog_settings> scripted_edit_dialogs::matrix(ceqn_editor&, int32_t columns,
                                                                    int32_t rows) {
  ++matrix_opened;
  last_columns = columns;
  last_rows = rows;
  return next_answer<std::optional<matrix_dialog_settings>>(matrix_answers, std::nullopt);
}

bool scripted_edit_dialogs::define_shape_page(ceqn_editor&) {
  ++shape_opened;
  // With true queued once, the first opening returns true and the second false.
  return next_answer<bool>(shape_answers, false);
}
