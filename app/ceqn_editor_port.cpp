/*
 * Passes editing calls on to the ceqn_editor in editor_ and hands back what it answers. Operations
 * without arguments go through run, which looks the function up in k_ops by the number of the
 * editor_op; those with arguments have a method each, which at most converts an argument to the
 * editor's own type. The entries of k_ops carry no name, so their order must be that of the
 * enumerators: a new operation needs its entry at the same position. An entry too many does not
 * compile, while one too few leaves a null at the end of the table.
 */
#include "app/ceqn_editor_port.h"

#include <array>

#include "core/base/mystring.h"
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
    [](ceqn_editor& e) { return e.insert_return(); },
    [](ceqn_editor& e) { return e.delete_forward(); },
    [](ceqn_editor& e) { return e.delete_backward(); },
    [](ceqn_editor& e) { return e.paste_clipboard(); },
    [](ceqn_editor& e) { return e.cut_selection(); },
    [](ceqn_editor& e) { return e.copy_to_clipboard(); },
    [](ceqn_editor& e) { return e.copy_as_mathml(); },
    [](ceqn_editor& e) { return e.copy_as_asciimath(); },
    [](ceqn_editor& e) { return e.copy_as_wolfram_alpha(); },
    [](ceqn_editor& e) { return e.copy_as_speech(); },
    [](ceqn_editor& e) { return e.nudge_left(); },
    [](ceqn_editor& e) { return e.nudge_right(); },
    [](ceqn_editor& e) { return e.nudge_up(); },
    [](ceqn_editor& e) { return e.nudge_down(); },
    [](ceqn_editor& e) { return e.select_all(); },
    [](ceqn_editor& e) { return e.apply_default_style(); },
    [](ceqn_editor& e) { return e.toggle_variable_integral(); },
    [](ceqn_editor& e) { return e.toggle_limit_position(); },
    [](ceqn_editor& e) { return e.undo(); },
    [](ceqn_editor& e) { return e.redo(); },
    [](ceqn_editor& e) { return e.select_current_box(); },
    [](ceqn_editor& e) { return e.double_click(); },
    [](ceqn_editor& e) { e.extend_selection_to_caret(); return true; },
    [](ceqn_editor& e) { e.scroll_to_cursor(); return true; },
};
// clang-format on

}  // namespace

// Gives the operation's own result, and false when the number has no function in the table. Number
// 28, for example, picks the twenty-ninth entry, which calls undo.
bool ceqn_editor_port::run(editor_op op) {
  // The index is unsigned, so a negative value becomes a very large one and the single upper bound
  // below turns it away too.
  const auto i = static_cast<std::size_t>(op);
  // The order of the tests matters: the bound comes before the subscript, which does not check it,
  // and the null test comes before the call, since calling a null function pointer is undefined.
  return i < k_ops.size() && k_ops[i] && k_ops[i](editor_);
}

// The character and its flags go on as they come; nothing is translated or filtered at this level.
bool ceqn_editor_port::type_character(std::int32_t ch, std::int32_t flags) { return editor_.type_character(ch, flags); }
bool ceqn_editor_port::insert_template(std::int32_t g, std::int32_t i) { return editor_.insert_template(g, i); }
bool ceqn_editor_port::insert_symbol(std::int32_t g, std::int32_t i) { return editor_.insert_symbol(g, i); }
bool ceqn_editor_port::insert_macro(const std::string& text) {
  // The editor takes its own string type, so the text is converted first. Only a pointer is handed
  // over, without the length, so a zero byte inside the text ends it there. The converted copy
  // lives until this method returns.
  mystring native;
  native.assign_text(text.c_str());
  return editor_.insert_macro(native);
}
// Unlike a macro, MathML goes on as the std::string itself, with its length, and needs no
// conversion.
bool ceqn_editor_port::insert_mathml(const std::string& mathml) { return editor_.insert_mathml(mathml); }
bool ceqn_editor_port::copy_as_tex(std::int32_t flavour) { return editor_.copy_as_tex(flavour); }
bool ceqn_editor_port::copy_as_latex(std::int32_t flavour) { return editor_.copy_as_latex(flavour); }
bool ceqn_editor_port::handle_shortcut_key(std::int32_t vk, std::int32_t flags) {
  return editor_.handle_shortcut_key(vk, flags);
}
bool ceqn_editor_port::handle_palette_key(std::int32_t vk, std::int32_t flags) {
  return editor_.handle_palette_key(vk, flags);
}
bool ceqn_editor_port::apply_face(std::int32_t bits, bool on) { return editor_.apply_face(bits, on); }
bool ceqn_editor_port::apply_style(std::int32_t style) { return editor_.apply_style(style); }
bool ceqn_editor_port::apply_size(std::int32_t level) { return editor_.apply_size(level); }
bool ceqn_editor_port::apply_align(std::int32_t which, std::int32_t a, std::int32_t b) {
  return editor_.apply_align(which, a, b);
}
// Each value travels with its own flag: face with face_chosen, bits with bits_chosen and points
// with size_chosen. The flags are not looked at here, so the name is converted even when
// face_chosen is false.
bool ceqn_editor_port::apply_font(const std::string& face, bool face_chosen, std::int32_t bits, bool bits_chosen,
                                  float points, bool size_chosen, bool set_face, bool relative) {
  mystring name;
  name.assign_text(face.c_str());
  return editor_.apply_font(name, face_chosen, bits, bits_chosen, points, size_chosen, set_face, relative);
}
bool ceqn_editor_port::apply_root_align(std::int32_t value) { return editor_.apply_root_align(value); }
bool ceqn_editor_port::apply_largeop_align(std::int32_t value) { return editor_.apply_largeop_align(value); }
bool ceqn_editor_port::apply_fence_align(std::int32_t value) { return editor_.apply_fence_align(value); }
bool ceqn_editor_port::apply_scriptbox_align(std::int32_t a, std::int32_t b) {
  return editor_.apply_scriptbox_align(a, b);
}
// The fence pointer is handed on as it is; this method neither tests it for null nor takes
// ownership of it.
bool ceqn_editor_port::apply_fence_height(ceq* fence, std::int32_t level) {
  return editor_.apply_fence_height(fence, level);
}
// The editor takes both fence numbers as 16-bit values. Numbers from -32768 to 32767 arrive
// unchanged; a larger one loses its upper bits, so 65537 would arrive as 1.
bool ceqn_editor_port::change_fence_type(std::int32_t left, std::int32_t right) {
  return editor_.change_fence_type(static_cast<std::int16_t>(left), static_cast<std::int16_t>(right));
}
bool ceqn_editor_port::add_matrix_lines(std::int32_t which, std::int32_t before) {
  return editor_.add_matrix_lines(which, before);
}
bool ceqn_editor_port::delete_matrix_lines(std::int32_t which) { return editor_.delete_matrix_lines(which); }
// Both pointers go straight to the editor. Nothing is deleted or kept here, so who owns the old
// and the new matrix afterwards is decided by the editor's method alone.
bool ceqn_editor_port::change_matrix(ceq* old_matrix, ceq* new_matrix) {
  return editor_.change_matrix(old_matrix, new_matrix);
}
bool ceqn_editor_port::add_box_line(ceq* line, std::int32_t type) { return editor_.add_box_line(line, type); }
bool ceqn_editor_port::set_nudge(std::int32_t dx, std::int32_t dy) { return editor_.set_nudge(dx, dy); }
bool ceqn_editor_port::set_colour(std::int32_t id) { return editor_.set_colour(id); }
// The argument order is the colour first, then the box, and the box is passed on without a null
// test.
bool ceqn_editor_port::set_background_colour(std::int32_t id, ceq* box) {
  return editor_.set_background_colour(id, box);
}
bool ceqn_editor_port::set_view_rate(std::int32_t percent) { return editor_.set_view_rate(percent); }
// The two coordinates are packed into the editor's point type without scaling or offset, so the
// caller must already give them in the editor's units. The same holds for drag_to.
bool ceqn_editor_port::click(std::int32_t x, std::int32_t y) { return editor_.click(mypoint(x, y)); }
// The answer is true whatever the drag did, so a caller cannot tell from it whether anything
// changed.
bool ceqn_editor_port::drag_to(std::int32_t x, std::int32_t y) {
  editor_.drag_to(mypoint(x, y));
  return true;
}
// The only method here without a result: a caller gets no sign of whether the view moved.
void ceqn_editor_port::scroll_by(std::int32_t dx, std::int32_t dy) { editor_.scroll_by(dx, dy); }
