/*
 * Runs the editor's move_up through run_navigation, aiming at its caret_x.
 */
#include "editor/caction_up.h"

#include "editor/ceqn_editor.h"
#include "editor/navigation_command.h"

bool caction_up::execute() {
  return run_navigation(
      *this, [](ceqn_editor& ed) { return ed.move_up(ed.caret_x); }, false);
}
