/*
 * Chooses step_left while step_over_items or extending is set, and move_left otherwise.
 */
#include "editor/caction_left.h"

#include "editor/ceqn_editor.h"
#include "editor/navigation_command.h"

bool caction_left::execute() {
  return run_navigation(
      *this, [](ceqn_editor& ed) { return ed.step_over_items || ed.extending ? ed.step_left() : ed.move_left(); }, false);
}
