/*
 * Points palette_action's group lookup at the editor's template groups.
 */
#include "editor/caction_template.h"

#include "editor/ceqn_editor.h"

ceqn_do* caction_template::find_group(int32_t group) const { return editor->template_group(group); }
