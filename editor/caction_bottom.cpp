/*
 * Runs the editor's move_to_bottom step through run_navigation and returns its result.
 */
#include "editor/caction_bottom.h"

#include "editor/ceqn_editor.h"
#include "editor/navigation_command.h"

bool caction_bottom::execute() {
  return run_navigation(
      *this, [](ceqn_editor& ed) { return ed.move_to_bottom(); }, true);
}
