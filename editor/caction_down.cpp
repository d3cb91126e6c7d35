/*
 * Runs move_down with the remembered caret_x as a navigation command.
 */
#include "editor/caction_down.h"

#include "editor/ceqn_editor.h"
#include "editor/navigation_command.h"

bool caction_down::execute() {
  return run_navigation(
      *this, [](ceqn_editor& ed) { return ed.move_down(ed.caret_x); }, true, false);
}
