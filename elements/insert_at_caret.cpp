/*
 * Prepares the caret for an insertion and links the new node there. The block selection is given
 * up first, either deleted through an action handed to the caller or merely dropped; both steps
 * work on the editor's shared caret and selection fields.
 */
#include "elements/insert_at_caret.h"

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "editor/caction_blockdelete.h"
#include "editor/ceqn_editor.h"

bool block_selection_is_real(const ceqn_editor& e) {
  return e.sel_start_box != e.sel_end_box || (e.sel_start_box == e.root && e.root && e.root->child) ||
         e.sel_start_item || e.sel_end_item;
}

bool take_block_selection(ceqn_editor& e, std::unique_ptr<ceqn_action>& removed) {
  // Cleared first, so it holds an action only after a deletion that succeeded.
  removed.reset();
  if (!e.block_sel) return true;
  if (block_selection_is_real(e)) {
    auto bd = std::make_unique<caction_blockdelete>(&e);
    if (!bd->execute()) return false;
    removed = std::move(bd);
    return true;
  }
  return drop_unreal_selection(e);
}

bool drop_unreal_selection(ceqn_editor& e) {
  // A whole multi-line box (a wrapped run of lines is selected so) holds
  // lines, never the caret: its first line takes it.
  ceq* box = e.sel_end_box;
  // Goes down one level only; a child that is not a plain box is refused below, before any field
  // changes.
  if (box && box->kind == ceq_kind_multibox) box = box->child;
  if (!box || box->kind != ceq_kind_box) return false;
  e.set_caret(box, nullptr);
  e.block_sel = 0;
  e.attributes_dirty = 1;
  e.extending = 0;
  e.selection_shown = 0;
  e.last_nav_key = 0;
  return true;
}

void link_at_caret(ceqn_editor& e, ceq* node) {
  // No current item means the caret is at the start of cur_box, which must then be set.
  if (e.cur_item) {
    insert_after(e.cur_item, node);
  } else if (e.cur_box->child) {
    insert_before(e.cur_box->child, node);
  } else {
    set_children(e.cur_box, node);
  }
  e.set_caret(e.cur_box, node);
}
