// Entry points whose commands are being built: they refuse until then.
#include "editor/ceqn_editor.h"
#include "editor/ceqn_style_sheet.h"

bool ceqn_editor::insert_macro(const mystring&) { return false; }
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
