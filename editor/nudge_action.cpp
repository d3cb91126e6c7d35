/*
 * Runs a change of nudge offsets once and makes it reversible. run() saves the selection, caret
 * and anchor, lists the selected nodes with their offsets, calls the change and reads the offsets
 * again. undo() and redo() both go through put_back(), which differs only in which offset it
 * writes.
 */
#include "editor/nudge_action.h"

#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "editor/selection_walk.h"

nudge_action::nudge_action(ceqn_editor* editor, int32_t kind) : ceqn_action(editor, kind, true) {}

nudge_action::~nudge_action() {
  if (editor) editor->free_selection_copy(copy_);
}

bool nudge_action::run(const std::function<void()>& change) {
  if (state != action_new || !editor || !editor->block_sel) return false;
  ceqn_editor& ed = *editor;
  start_box_ = ed.sel_start_box;
  start_item_ = ed.sel_start_item;
  end_box_ = ed.sel_end_box;
  end_item_ = ed.sel_end_item;
  caret_box_ = ed.cur_box;
  caret_item_ = ed.cur_item;
  anchor_box_ = ed.anchor_box;
  anchor_item_ = ed.anchor_item;
  // Fails before anything is changed, leaving the command in state new.
  if (!ed.copy_selection(copy_)) return false;
  // Every node whose offset the change can touch, with its offset now.
  for_each_selected(describe_selection(ed), false,
                    [this](ceq* n) { offsets_.push_back({n, n->nudge, n->nudge}); });
  change();
  for (saved_offset& s : offsets_) s.after = s.node->nudge;
  ed.refresh_after_change(ceqn_editor::refresh_mark::whole_layout, nullptr, false);
  state = action_done;
  return true;
}

void nudge_action::put_back(bool after) {
  ceqn_editor& ed = *editor;
  ed.select_range(start_box_, start_item_, end_box_, end_item_);
  ed.set_caret(caret_box_, caret_item_);
  ed.anchor_box = anchor_box_;
  ed.anchor_item = anchor_item_;
  for (const saved_offset& s : offsets_) {
    const mypoint& p = after ? s.after : s.before;
    // Read before the offset is overwritten, because ed.nudges has to follow the nodes with a
    // non-zero offset. For a node going from (0,0) to (0,3), undo removes it and redo adds it;
    // going from (0,3) to (0,6) leaves the list alone.
    const bool was_zero = s.node->nudge.is_zero();
    s.node->nudge = p;
    if (p.is_zero()) {
      if (!was_zero) ed.nudges.remove(s.node);
    } else if (was_zero) {
      ed.nudges.add(s.node);
    }
  }
  ed.refresh_after_change(ceqn_editor::refresh_mark::whole_layout, nullptr, false);
}

bool nudge_action::undo() {
  if (state != action_done || !editor) return false;
  put_back(false);
  state = action_undone;
  return true;
}

bool nudge_action::redo() {
  if (state != action_undone || !editor) return false;
  put_back(true);
  state = action_done;
  return true;
}
