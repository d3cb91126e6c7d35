/*
 * Performs a caret move as a one-time command; a block selection that is not being extended
 * collapses to one end instead.
 */
#include "editor/navigation_command.h"

#include "editor/ceqn_action.h"
#include "editor/ceqn_editor.h"

bool run_navigation(ceqn_action& action, navigation_move move, bool collapse_to_end,
                    bool remember_x) {
  if (action.state != action_new || !action.editor) return false;
  ceqn_editor& ed = *action.editor;
  if (ed.block_sel && !ed.extending) {
    if (collapse_to_end) {
      ed.collapse_selection_to_end();
    } else {
      ed.collapse_selection_to_start();
    }
    ed.block_sel = 0;
  } else {
    // The result is ignored: a move that goes nowhere still completes the command.
    move(ed);
  }
  ed.attributes_dirty = 1;
  ed.update_current_attributes();
  ed.update_caret_rects();
  if (remember_x) ed.remember_caret_x();
  action.state = action_done;
  return true;
}
