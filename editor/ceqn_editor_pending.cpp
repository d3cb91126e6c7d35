// Entry points whose commands are being built: they refuse until then.
#include "editor/ceqn_editor.h"
#include "editor/ceqn_style_sheet.h"

bool ceqn_editor::insert_macro(const mystring&) { return false; }
bool ceqn_editor::handle_shortcut_key(int32_t, int32_t) { return false; }
bool ceqn_editor::handle_palette_key(int32_t, int32_t) { return false; }
