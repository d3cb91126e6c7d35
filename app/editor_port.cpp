/*
 * Gives editor operations their printable names from a table in the order of the enumerators, so a
 * new operation needs its name at the same position.
 */
#include "app/editor_port.h"

#include <array>

namespace {

// clang-format off
constexpr std::array<std::string_view, static_cast<std::size_t>(editor_op::count)> k_names{
    "go_top", "go_bottom", "go_home", "go_end", "go_left", "go_right", "go_up", "go_down", "go_tab", "go_backtab",
    "insert_return", "delete_forward", "delete_backward", "paste_clipboard", "cut_selection", "copy_to_clipboard",
    "copy_as_mathml", "copy_as_asciimath", "copy_as_wolfram_alpha", "copy_as_speech",
    "nudge_left", "nudge_right", "nudge_up", "nudge_down",
    "select_all", "apply_default_style", "toggle_variable_integral", "toggle_limit_position",
    "undo", "redo", "select_current_box", "double_click", "extend_selection_to_caret", "scroll_to_cursor",
};
// clang-format on

}  // namespace

// A negative value becomes a huge index in the cast, so one test covers both ends. Value 4 gives
// "go_left"; `count` gives "?".
std::string_view editor_op_name(editor_op op) {
  const auto i = static_cast<std::size_t>(op);
  return i < k_names.size() ? k_names[i] : std::string_view("?");
}
