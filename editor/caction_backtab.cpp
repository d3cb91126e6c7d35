/*
 * Runs the editor's backtab step through run_navigation and returns its result.
 */
#include "editor/caction_backtab.h"

#include "editor/ceqn_editor.h"
#include "editor/navigation_command.h"

bool caction_backtab::execute() {
  return run_navigation(
      *this, [](ceqn_editor& ed) { return ed.backtab(); }, false);
}
