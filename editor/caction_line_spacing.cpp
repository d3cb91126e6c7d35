/*
 * Exchanges the two line spacings of a box with the pair kept in the command. do_action stores the
 * new pair and calls swap, which leaves the old pair in the command, so undo and redo repeat the
 * exchange.
 */
#include "editor/caction_line_spacing.h"

#include <utility>

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_box.h"
#include "editor/ceqn_editor.h"

bool caction_line_spacing::do_action(int32_t unit_1, float value_1, int32_t unit_2, float value_2) {
  if (state != action_new || !editor || !editor->cur_box) return false;
  auto* info = node_info_as<cinfo_box>(editor->cur_box);
  if (!info) return false;
  const cunit s1(unit_1, value_1);
  const cunit s2(unit_2, value_2);
  // An unchanged pair fails before box_ is set, so undo and redo refuse too.
  if (info->line_spacing_1 == s1 && info->line_spacing_2 == s2) return false;
  box_ = editor->cur_box;
  caret_item_ = editor->cur_item;
  spacing_1_ = s1;
  spacing_2_ = s2;
  swap();
  state = action_done;
  return true;
}

void caction_line_spacing::swap() {
  ceqn_editor& ed = *editor;
  auto* info = node_info_as<cinfo_box>(box_);
  std::swap(info->line_spacing_1, spacing_1_);
  std::swap(info->line_spacing_2, spacing_2_);
  // The caret goes back to the line; the one it had is kept for the next swap.
  ceq* box = ed.cur_box;
  ceq* item = ed.cur_item;
  ed.block_sel = 0;
  ed.set_caret(box_, caret_item_);
  // An item from another box is not kept, since the next swap pairs caret_item_ with box_.
  if (box == box_) caret_item_ = item;
  ed.refresh_after_change(ceqn_editor::refresh_mark::whole_layout);
}

// Undo and redo are the same exchange.
bool caction_line_spacing::undo() {
  if (!editor || !box_) return false;
  swap();
  state = action_undone;
  return true;
}

bool caction_line_spacing::redo() {
  if (!editor || !box_) return false;
  swap();
  state = action_done;
  return true;
}
