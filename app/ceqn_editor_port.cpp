#include "app/ceqn_editor_port.h"

#include <array>

#include "editor/ceqn_editor.h"

namespace {

using op_fn = bool (*)(ceqn_editor&);

// clang-format off
constexpr std::array<op_fn, static_cast<std::size_t>(editor_op::count)> k_ops{
    [](ceqn_editor& e) { return e.go_top(); },
    [](ceqn_editor& e) { return e.go_bottom(); },
    [](ceqn_editor& e) { return e.go_home(); },
    [](ceqn_editor& e) { return e.go_end(); },
    [](ceqn_editor& e) { return e.go_left(); },
    [](ceqn_editor& e) { return e.go_right(); },
    [](ceqn_editor& e) { return e.go_up(); },
    [](ceqn_editor& e) { return e.go_down(); },
    [](ceqn_editor& e) { return e.go_tab(); },
    [](ceqn_editor& e) { return e.go_backtab(); },
    nullptr,  // insert_return
    nullptr,  // delete_forward
    nullptr,  // delete_backward
    nullptr,  // paste_clipboard
    nullptr,  // cut_selection
    nullptr,  // copy_to_clipboard
    nullptr,  // copy_as_mathml
    nullptr,  // copy_as_asciimath
    nullptr,  // copy_as_wolfram_alpha
    nullptr,  // copy_as_speech
    nullptr,  // nudge_left
    nullptr,  // nudge_right
    nullptr,  // nudge_up
    nullptr,  // nudge_down
    [](ceqn_editor& e) { return e.select_all(); },
    nullptr,  // apply_default_style
    nullptr,  // toggle_variable_integral
    nullptr,  // toggle_limit_position
    [](ceqn_editor& e) { return e.undo(); },
    [](ceqn_editor& e) { return e.redo(); },
    [](ceqn_editor& e) { return e.select_current_box(); },
    [](ceqn_editor& e) { return e.double_click(); },
    [](ceqn_editor& e) { e.extend_selection_to_caret(); return true; },
    [](ceqn_editor& e) { e.scroll_to_cursor(); return true; },
};
// clang-format on

}  // namespace

bool ceqn_editor_port::run(editor_op op) {
  const auto i = static_cast<std::size_t>(op);
  return i < k_ops.size() && k_ops[i] && k_ops[i](editor_);
}

bool ceqn_editor_port::type_character(std::int32_t, std::int32_t) { return false; }
bool ceqn_editor_port::insert_template(std::int32_t, std::int32_t) { return false; }
bool ceqn_editor_port::insert_symbol(std::int32_t, std::int32_t) { return false; }
bool ceqn_editor_port::insert_macro(const std::string&) { return false; }
bool ceqn_editor_port::insert_mathml(const std::string&) { return false; }
bool ceqn_editor_port::copy_as_tex(std::int32_t) { return false; }
bool ceqn_editor_port::copy_as_latex(std::int32_t) { return false; }
bool ceqn_editor_port::handle_shortcut_key(std::int32_t, std::int32_t) { return false; }
bool ceqn_editor_port::handle_palette_key(std::int32_t, std::int32_t) { return false; }
bool ceqn_editor_port::apply_face(std::int32_t, bool) { return false; }
bool ceqn_editor_port::apply_style(std::int32_t) { return false; }
bool ceqn_editor_port::apply_size(std::int32_t) { return false; }
bool ceqn_editor_port::apply_align(std::int32_t, std::int32_t, std::int32_t) { return false; }
bool ceqn_editor_port::apply_font(const std::string&, bool, std::int32_t, bool, float, bool, bool, bool) {
  return false;
}
bool ceqn_editor_port::apply_root_align(std::int32_t) { return false; }
bool ceqn_editor_port::apply_largeop_align(std::int32_t) { return false; }
bool ceqn_editor_port::apply_fence_align(std::int32_t) { return false; }
bool ceqn_editor_port::apply_scriptbox_align(std::int32_t, std::int32_t) { return false; }
bool ceqn_editor_port::apply_fence_height(ceq*, std::int32_t) { return false; }
bool ceqn_editor_port::change_fence_type(std::int32_t, std::int32_t) { return false; }
bool ceqn_editor_port::add_matrix_lines(std::int32_t, std::int32_t) { return false; }
bool ceqn_editor_port::delete_matrix_lines(std::int32_t) { return false; }
bool ceqn_editor_port::change_matrix(ceq*, ceq*) { return false; }
bool ceqn_editor_port::add_box_line(ceq*, std::int32_t) { return false; }
bool ceqn_editor_port::set_nudge(std::int32_t, std::int32_t) { return false; }
bool ceqn_editor_port::set_colour(std::int32_t) { return false; }
bool ceqn_editor_port::set_background_colour(std::int32_t, ceq*) { return false; }
bool ceqn_editor_port::set_view_rate(std::int32_t percent) { return editor_.set_view_rate(percent); }
bool ceqn_editor_port::click(std::int32_t x, std::int32_t y) { return editor_.click(mypoint(x, y)); }
bool ceqn_editor_port::drag_to(std::int32_t x, std::int32_t y) {
  editor_.drag_to(mypoint(x, y));
  return true;
}
void ceqn_editor_port::scroll_by(std::int32_t dx, std::int32_t dy) { editor_.scroll_by(dx, dy); }
