/*
 * Points palette_action's group lookup at the editor's symbol groups.
 */
#include "editor/caction_symbol.h"

#include "editor/ceqn_editor.h"

ceqn_do* caction_symbol::find_group(int32_t group) const { return editor->symbol_group(group); }
