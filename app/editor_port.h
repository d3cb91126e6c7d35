#pragma once
// What the window asks of a document's editor: one call per editing command,
// plus the few pieces of editor state that key, menu and palette handling
// read. The view, the document commands and the palettes go through this port,
// so that their dispatch tables can be checked against a recording editor.
#include <cstdint>
#include <string>
#include <string_view>

class ceq;
class ceqn_editor;

// The editor's entry points that take no argument.
enum class editor_op : std::int32_t {
  go_top, go_bottom, go_home, go_end, go_left, go_right, go_up, go_down, go_tab, go_backtab,
  insert_return, delete_forward, delete_backward, paste_clipboard, cut_selection, copy_to_clipboard,
  copy_as_mathml, copy_as_asciimath, copy_as_wolfram_alpha, copy_as_speech,
  nudge_left, nudge_right, nudge_up, nudge_down,
  select_all, apply_default_style, toggle_variable_integral, toggle_limit_position,
  undo, redo, select_current_box, double_click, extend_selection_to_caret, scroll_to_cursor,
  count
};

// The name of an operation ("go_left"), for messages and test tables.
std::string_view editor_op_name(editor_op op);

class editor_port {
 public:
  virtual ~editor_port() = default;

  virtual bool run(editor_op op) = 0;
  virtual bool type_character(std::int32_t ch, std::int32_t flags) = 0;
  virtual bool insert_template(std::int32_t group, std::int32_t item) = 0;
  virtual bool insert_symbol(std::int32_t group, std::int32_t item) = 0;
  virtual bool insert_macro(const std::string& native_text) = 0;
  virtual bool insert_mathml(const std::string& mathml) = 0;
  virtual bool copy_as_tex(std::int32_t flavour) = 0;
  virtual bool copy_as_latex(std::int32_t flavour) = 0;
  virtual bool handle_shortcut_key(std::int32_t vk, std::int32_t flags) = 0;
  virtual bool handle_palette_key(std::int32_t vk, std::int32_t flags) = 0;
  virtual bool apply_face(std::int32_t bits, bool on) = 0;
  virtual bool apply_style(std::int32_t style) = 0;
  virtual bool apply_size(std::int32_t level) = 0;
  virtual bool apply_align(std::int32_t which, std::int32_t a, std::int32_t b) = 0;
  virtual bool apply_font(const std::string& face, bool face_chosen, std::int32_t face_bits, bool face_bits_chosen,
                          float points, bool size_chosen, bool set_face, bool relative) = 0;
  virtual bool apply_root_align(std::int32_t value) = 0;
  virtual bool apply_largeop_align(std::int32_t value) = 0;
  virtual bool apply_fence_align(std::int32_t value) = 0;
  virtual bool apply_scriptbox_align(std::int32_t a, std::int32_t b) = 0;
  virtual bool apply_fence_height(ceq* fence, std::int32_t level) = 0;
  virtual bool change_fence_type(std::int32_t left, std::int32_t right) = 0;
  virtual bool add_matrix_lines(std::int32_t which, std::int32_t before) = 0;
  virtual bool delete_matrix_lines(std::int32_t which) = 0;
  virtual bool change_matrix(ceq* old_matrix, ceq* new_matrix) = 0;
  virtual bool add_box_line(ceq* line, std::int32_t type) = 0;
  virtual bool set_nudge(std::int32_t dx, std::int32_t dy) = 0;
  virtual bool set_colour(std::int32_t id) = 0;
  virtual bool set_background_colour(std::int32_t id, ceq* box) = 0;
  virtual bool set_view_rate(std::int32_t percent) = 0;
  virtual bool click(std::int32_t x, std::int32_t y) = 0;
  virtual bool drag_to(std::int32_t x, std::int32_t y) = 0;
  virtual void scroll_by(std::int32_t dx, std::int32_t dy) = 0;

  // The editor itself, for state the window reads (caret, selection, attributes,
  // zoom, tree); null in a recording editor without one.
  virtual ceqn_editor* editor() = 0;
};
