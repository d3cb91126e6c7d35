/*
 * Sets a background colour and undoes it by exchange: do_action stores the new id and calls swap,
 * which writes it and keeps the old one. Undo and redo put the caret back and run the same swap,
 * so they must alternate, which the state checks ensure.
 */
#include "editor/caction_backcolor.h"

#include <utility>

#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"

namespace {

// Ids 0 and 1 stand for no background.
void set_box_background(ceq* box, int32_t id) {
  box->frame_color = id;
  box->set_flags(ceq_flag_frame_color, id > 1);
}

}  // namespace

bool caction_backcolor::do_action(int32_t colour_id, ceq* box) {
  if (state != action_new || !editor) return false;
  if (box && box->kind != ceq_kind_box) return false;
  caret_box_ = editor->cur_box;
  caret_item_ = editor->cur_item;
  box_ = box;
  colour_ = colour_id;
  swap();
  state = action_done;
  return true;
}

void caction_backcolor::swap() {
  ceqn_editor& ed = *editor;
  const int32_t old = box_ ? box_->frame_color : ed.background_color;
  if (box_) {
    set_box_background(box_, colour_);
  } else {
    ed.background_color = colour_;
  }
  // From 3 to 7: the box gets 7 and colour_ keeps 3; undo writes 3 and keeps 7.
  colour_ = old;
  // Drawn again in full (what lies on a background changes with it).
  ed.mark_subtree(ed.root, ceq_flag_laid_out | ceq_flag_drawn, false);
  // The tree is already marked, so the refresh adds no mark.
  ed.refresh_after_change(ceqn_editor::refresh_mark::nothing);
}

bool caction_backcolor::undo() {
  if (state != action_done || !editor) return false;
  if (caret_box_) editor->set_caret(caret_box_, caret_item_);
  swap();
  state = action_undone;
  return true;
}

bool caction_backcolor::redo() {
  if (state != action_undone || !editor) return false;
  if (caret_box_) editor->set_caret(caret_box_, caret_item_);
  swap();
  state = action_done;
  return true;
}
