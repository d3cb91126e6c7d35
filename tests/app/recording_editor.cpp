/*
 * Turns each editor call into a line of text that a test can compare whole. call() formats integer
 * arguments, and note() appends the line to calls and answers with the shared result field, so
 * clearing that one field makes the recorded operations report failure. The two shortcut hooks go
 * round note(): they write to hook_calls and have an answer each. None of these methods touches
 * the real editor inside the object, so its state stays as the test set it.
 */
#include "tests/app/recording_editor.h"

namespace vq::test {
namespace {

// call("click", {3, 4}) gives "click(3,4)". The element type is long long so that std::int32_t and
// bool arguments both fit the braced list without narrowing; a bool comes out as 1 or 0.
std::string call(const char* name, std::initializer_list<long long> args) {
  std::string s = name;
  s += '(';
  bool first = true;
  for (const long long a : args) {
    if (!first) s += ',';
    s += std::to_string(a);
    first = false;
  }
  return s + ')';
}

}  // namespace

// The call is recorded whatever result holds, so a refused operation still shows in the list.
bool recording_editor::note(std::string c) {
  calls.push_back(std::move(c));
  return result;
}

// Records the bare operation name, without parentheses, so tests can match an entry directly
// against a name such as "undo".
bool recording_editor::run(editor_op op) { return note(std::string(editor_op_name(op))); }
// The character is written as its decimal code: 'a' with flags 0 gives "type_character(97,0)".
bool recording_editor::type_character(std::int32_t ch, std::int32_t flags) { return note(call("type_character", {ch, flags})); }
bool recording_editor::insert_template(std::int32_t g, std::int32_t i) { return note(call("insert_template", {g, i})); }
bool recording_editor::insert_symbol(std::int32_t g, std::int32_t i) { return note(call("insert_symbol", {g, i})); }
// The text goes in as it is, with no quoting or escaping, so an expected string must contain it
// verbatim.
bool recording_editor::insert_macro(const std::string& t) { return note("insert_macro(" + t + ")"); }
bool recording_editor::insert_mathml(const std::string& t) { return note("insert_mathml(" + t + ")"); }
bool recording_editor::copy_as_tex(std::int32_t f) { return note(call("copy_as_tex", {f})); }
bool recording_editor::copy_as_latex(std::int32_t f) { return note(call("copy_as_latex", {f})); }
// Kept out of calls so that asking the hook does not disturb a comparison of the whole list. The
// flags are not recorded.
bool recording_editor::handle_shortcut_key(std::int32_t vk, std::int32_t) {
  hook_calls.push_back(call("handle_shortcut_key", {vk}));
  return shortcut_answer;
}
bool recording_editor::handle_palette_key(std::int32_t vk, std::int32_t) {
  hook_calls.push_back(call("handle_palette_key", {vk}));
  return palette_answer;
}
bool recording_editor::apply_face(std::int32_t bits, bool on) { return note(call("apply_face", {bits, on})); }
bool recording_editor::apply_style(std::int32_t s) { return note(call("apply_style", {s})); }
bool recording_editor::apply_size(std::int32_t l) { return note(call("apply_size", {l})); }
bool recording_editor::apply_align(std::int32_t w, std::int32_t a, std::int32_t b) { return note(call("apply_align", {w, a, b})); }
// Built by hand because call() takes integers only, and this has a string and a float. The points
// go through std::to_string in %f form, so 12 is written "12.000000" and an expected string needs
// the six decimals.
bool recording_editor::apply_font(const std::string& face, bool fc, std::int32_t bits, bool bc, float pts, bool sc,
                                  bool set_face, bool rel) {
  return note("apply_font(" + face + "," + std::to_string(fc) + "," + std::to_string(bits) + "," +
              std::to_string(bc) + "," + std::to_string(pts) + "," + std::to_string(sc) + "," +
              std::to_string(set_face) + "," + std::to_string(rel) + ")");
}
bool recording_editor::apply_root_align(std::int32_t v) { return note(call("apply_root_align", {v})); }
bool recording_editor::apply_largeop_align(std::int32_t v) { return note(call("apply_largeop_align", {v})); }
bool recording_editor::apply_fence_align(std::int32_t v) { return note(call("apply_fence_align", {v})); }
bool recording_editor::apply_scriptbox_align(std::int32_t a, std::int32_t b) { return note(call("apply_scriptbox_align", {a, b})); }
// The fence pointer is left out of the record, as an address would differ from run to run; only
// the level can be checked.
bool recording_editor::apply_fence_height(ceq*, std::int32_t l) { return note(call("apply_fence_height", {l})); }
bool recording_editor::change_fence_type(std::int32_t l, std::int32_t r) { return note(call("change_fence_type", {l, r})); }
bool recording_editor::add_matrix_lines(std::int32_t w, std::int32_t b) { return note(call("add_matrix_lines", {w, b})); }
bool recording_editor::delete_matrix_lines(std::int32_t w) { return note(call("delete_matrix_lines", {w})); }
// Pointers are reduced to whether one was passed: "change_matrix(1)" for a new matrix,
// "change_matrix(0)" for null. The old matrix is not recorded.
bool recording_editor::change_matrix(ceq*, ceq* n) { return note(call("change_matrix", {n != nullptr})); }
bool recording_editor::add_box_line(ceq*, std::int32_t t) { return note(call("add_box_line", {t})); }
bool recording_editor::set_nudge(std::int32_t x, std::int32_t y) { return note(call("set_nudge", {x, y})); }
bool recording_editor::set_colour(std::int32_t id) { return note(call("set_colour", {id})); }
bool recording_editor::set_background_colour(std::int32_t id, ceq* box) {
  return note(call("set_background_colour", {id, box != nullptr}));
}
bool recording_editor::set_view_rate(std::int32_t p) { return note(call("set_view_rate", {p})); }
bool recording_editor::click(std::int32_t x, std::int32_t y) { return note(call("click", {x, y})); }
bool recording_editor::drag_to(std::int32_t x, std::int32_t y) { return note(call("drag_to", {x, y})); }
// Has no result to give, so the answer from note() is dropped and the result field has no effect
// here.
void recording_editor::scroll_by(std::int32_t dx, std::int32_t dy) { note(call("scroll_by", {dx, dy})); }

}  // namespace vq::test
