/*
 * Uses step_right while stepping over items or extending a selection, otherwise move_right.
 */
#include "editor/caction_right.h"

#include "editor/ceqn_editor.h"
#include "editor/navigation_command.h"

bool caction_right::execute() {
  return run_navigation(
      *this, [](ceqn_editor& ed) { return ed.step_over_items || ed.extending ? ed.step_right() : ed.move_right(); }, true);
}
