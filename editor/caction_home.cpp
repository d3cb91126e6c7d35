/*
 * Runs move_to_box_start as a navigation command through the shared helper.
 */
#include "editor/caction_home.h"

#include "editor/ceqn_editor.h"
#include "editor/navigation_command.h"

bool caction_home::execute() {
  return run_navigation(
      *this, [](ceqn_editor& ed) { return ed.move_to_box_start(); }, false);
}
