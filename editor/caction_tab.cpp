/*
 * Runs the editor's tab move through the shared run_navigation helper.
 */
#include "editor/caction_tab.h"

#include "editor/ceqn_editor.h"
#include "editor/navigation_command.h"

bool caction_tab::execute() {
  return run_navigation(
      *this, [](ceqn_editor& ed) { return ed.tab(); }, true);
}
