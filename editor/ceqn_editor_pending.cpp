// Entry points whose commands are being built: they refuse until then.
#include "editor/ceqn_editor.h"
#include "editor/ceqn_style_sheet.h"

bool ceqn_editor::insert_macro(const mystring&) { return false; }
bool ceqn_editor::apply_face(int32_t, bool) { return false; }
bool ceqn_editor::apply_align(int32_t, int32_t, int32_t) { return false; }
bool ceqn_editor::apply_size(int32_t) { return false; }
bool ceqn_editor::apply_style(int32_t) { return false; }
bool ceqn_editor::nudge_left() { return false; }
bool ceqn_editor::nudge_right() { return false; }
bool ceqn_editor::nudge_up() { return false; }
bool ceqn_editor::nudge_down() { return false; }
bool ceqn_editor::set_nudge(int32_t, int32_t) { return false; }
bool ceqn_editor::apply_font(const mystring&, bool, int32_t, bool, float, bool, bool, bool) { return false; }
bool ceqn_editor::apply_default_style() { return false; }
bool ceqn_editor::set_colour(int32_t) { return false; }
bool ceqn_editor::set_background_colour(int32_t, ceq*) { return false; }
bool ceqn_editor::apply_line_spacing(int32_t, float, int32_t, float) { return false; }
bool ceqn_editor::define_style_sheet(const ceqn_style_sheet&) { return false; }
bool ceqn_editor::apply_root_align(int32_t) { return false; }
bool ceqn_editor::apply_scriptbox_align(int32_t, int32_t) { return false; }
bool ceqn_editor::apply_largeop_align(int32_t) { return false; }
bool ceqn_editor::apply_fence_align(int32_t) { return false; }
bool ceqn_editor::apply_fence_height(ceq*, int32_t) { return false; }
bool ceqn_editor::change_fence_type(int16_t, int16_t) { return false; }
bool ceqn_editor::add_matrix_lines(int32_t, int32_t) { return false; }
bool ceqn_editor::delete_matrix_lines(int32_t) { return false; }
bool ceqn_editor::change_matrix(ceq*, ceq*) { return false; }
bool ceqn_editor::add_box_line(ceq*, int32_t) { return false; }
bool ceqn_editor::toggle_variable_integral() { return false; }
bool ceqn_editor::toggle_limit_position() { return false; }
bool ceqn_editor::change_frame_type(int32_t) { return false; }
bool ceqn_editor::handle_shortcut_key(int32_t, int32_t) { return false; }
bool ceqn_editor::handle_palette_key(int32_t, int32_t) { return false; }
