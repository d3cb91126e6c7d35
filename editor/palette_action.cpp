/*
 * Runs one palette item and keeps its do-result for undo and redo. do_action() finds the group
 * through the derived class and lets it fill result_; undo() and redo() replay that record, and
 * all three end in refresh_after_change(). The state advances only when the step succeeded.
 */
#include "editor/palette_action.h"

#include "core/layout/relayout.h"
#include "core/model/ceq.h"
#include "editor/ceqn_do.h"
#include "editor/ceqn_editor.h"
#include "editor/cinfo_do_append_accent.h"
#include "editor/cinfo_do_delete_accent.h"

namespace {

bool is_accent_kind(int32_t kind) { return kind == do_append_accent || kind == do_delete_accent; }

// Null when the record is of neither accent type.
ceq* accented_character(const ceqn_do_result& r) {
  if (auto* a = dynamic_cast<cinfo_do_append_accent*>(r.record())) return a->character;
  if (auto* d = dynamic_cast<cinfo_do_delete_accent*>(r.record())) return d->character;
  return nullptr;
}

}  // namespace

bool palette_action::do_action(int32_t group, int32_t item) {
  if (state != action_new || !editor || editor->is_object_selection()) return false;
  ceqn_do* g = find_group(group);
  if (!g) return false;
  group_ = group;
  item_ = item;
  if (!g->do_item(result_, item)) {
    // A failed item may have left a partial record. It is freed and the state stays new.
    result_.free_record();
    return false;
  }
  // An item that ran another editor command left its own undo step and
  // filled nothing: this command has nothing to take back.
  if (result_.kind == do_none) undoable = 0;
  refresh_after_change();
  state = action_done;
  return true;
}

bool palette_action::undo() {
  if (state != action_done || !editor) return false;
  if (result_.kind != do_none) {
    // On failure the state stays done and nothing is refreshed.
    if (!result_.undo_insertion(*editor)) return false;
    if (is_accent_kind(result_.kind)) caret_after_character();
  }
  refresh_after_change();
  state = action_undone;
  return true;
}

bool palette_action::redo() {
  if (state != action_undone || !editor) return false;
  if (result_.kind != do_none) {
    if (!result_.redo_insertion(*editor)) return false;
    if (is_accent_kind(result_.kind)) caret_after_character();
  }
  refresh_after_change();
  state = action_done;
  return true;
}

// Drops the selection and puts the caret directly behind the character whose accent came or went,
// then marks the layout from that character upwards as out of date.
void palette_action::caret_after_character() {
  ceq* c = accented_character(result_);
  if (!c) return;
  editor->block_sel = 0;
  editor->sel_start_box = editor->sel_start_item = editor->sel_end_box = editor->sel_end_item = nullptr;
  editor->set_caret(c->parent, c);
  invalidate_upwards(c);
}

void palette_action::refresh_after_change() {
  // The attribute route leaves the whole refresh to the editor; the other repeats the steps by
  // hand without touching the attributes.
  ceqn_editor& ed = *editor;
  if (refreshes_attributes()) {
    ed.refresh_after_change(ceqn_editor::refresh_mark::from_caret);
    return;
  }
  // The symbol command leaves the current attributes as they were.
  ceq* from = ed.cur_item ? ed.cur_item : (ed.cur_box && ed.cur_box->child ? ed.cur_box->child : ed.cur_box);
  invalidate_upwards(from);
  ed.modified = 1;
  ed.autosave_pending = 1;
  ed.relayout_root();
  ed.update_caret_rects();
  ed.remember_caret_x();
}
