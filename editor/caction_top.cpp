/*
 * Runs the editor's move_to_top through the shared run_navigation helper.
 */
#include "editor/caction_top.h"

#include "editor/ceqn_editor.h"
#include "editor/navigation_command.h"

bool caction_top::execute() {
  return run_navigation(
      *this, [](ceqn_editor& ed) { return ed.move_to_top(); }, false);
}
