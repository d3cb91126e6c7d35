/*
 * Runs a formatting change on the block selection and reverses it by swapping formats with a copy.
 * The state goes from new to done in run, then back and forth between done and undone; a call in
 * another state returns false. Undo and redo share one exchange, since each swap leaves in the
 * copy the formats the other needs.
 */
#include "editor/selection_format_action.h"

#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "platform/notifier.h"

const char* const k_select_first_message =
    "Please select a part before you apply this command.\n\nVelmorant automatically applies the "
    "default setting while typing. So some settings should be applied after typing.\n";

selection_format_action::selection_format_action(ceqn_editor* editor, int32_t kind, options opts)
    : ceqn_action(editor, kind, true), opts_(opts) {}

selection_format_action::~selection_format_action() {
  // Without an editor, the copy's own destructor deletes the nodes.
  if (editor) editor->free_selection_copy(copy_);
}

bool selection_format_action::run(const std::function<void()>& change) {
  if (state != action_new || !editor) return false;
  ceqn_editor& ed = *editor;
  if (!ed.block_sel) {
    if (opts_.message_without_selection) {
      vq::platform::get_notifier().show_ok(k_select_first_message, vq::platform::message_style::information);
    }
    return false;
  }
  start_box_ = ed.sel_start_box;
  start_item_ = ed.sel_start_item;
  end_box_ = ed.sel_end_box;
  end_item_ = ed.sel_end_item;
  if (opts_.keep_caret) {
    caret_box_ = ed.cur_box;
    caret_item_ = ed.cur_item;
  }
  // Taken before the change, while the nodes still have their old formats; on failure nothing is
  // changed.
  if (!ed.copy_selection(copy_)) return false;
  change();
  ed.refresh_after_change(ceqn_editor::refresh_mark::nothing);
  state = action_done;
  return true;
}

bool selection_format_action::exchange() {
  ceqn_editor& ed = *editor;
  // The swap is handed only the copy, so the saved ends are selected first.
  ed.select_range(start_box_, start_item_, end_box_, end_item_);
  if (opts_.keep_caret) ed.set_caret(caret_box_, caret_item_);
  if (opts_.clear_layout_on_swap) ed.mark_subtree(ed.root, ceq_flag_laid_out | ceq_flag_drawn, false);
  const bool ok = ed.swap_selection_format(copy_);
  ed.refresh_after_change(ceqn_editor::refresh_mark::nothing);
  return ok;
}

bool selection_format_action::undo() {
  if (state != action_done || !editor) return false;
  if (!exchange()) return false;
  state = action_undone;
  return true;
}

bool selection_format_action::redo() {
  if (state != action_undone || !editor) return false;
  if (!exchange()) return false;
  state = action_done;
  return true;
}
