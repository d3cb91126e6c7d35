/*
 * Splits a line by moving the nodes after the caret into a new line box placed right behind it.
 * The first execute fixes the split point and the first added line; later ones only extend the run
 * up to last_added_. Undo and redo move that whole run out of and into the tree, so the command
 * owns it while undone.
 */
#include "editor/caction_return.h"

#include "core/layout/auto_styles.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "editor/caction_blockdelete.h"
#include "editor/ceqn_editor.h"
#include "editor/node_runs.h"
#include "elements/celem_box.h"
#include "elements/insert_at_caret.h"

namespace {

constexpr int32_t k_wrapped = 1;
constexpr int32_t k_in_multibox = 2;

bool in_multibox(const ceq* box) { return box->parent && box->parent->kind == ceq_kind_multibox; }

}  // namespace

caction_return::caction_return(ceqn_editor* editor) : ceqn_action(editor, action_kind_return, true) {}

caction_return::~caction_return() {
  if (state == action_undone) {
    // Undone: the added lines (and a wrapping box) are out of the tree.
    delete_chain(first_added_);
    // A root box has no parent either, so it is ruled out separately.
    if (wrapped_ == k_wrapped && multibox_ && !multibox_->parent && multibox_ != (editor ? editor->root : nullptr)) {
      // The split line went back into the tree on undo and must not be deleted with the box.
      multibox_->child = nullptr;
      delete_node_tree(multibox_);
    }
  }
  replaced_.reset();
}

// On failure new_line is deleted and nulled here, so the caller just returns.
bool caction_return::remove_selection(ceq*& new_line) {
  ceqn_editor& ed = *editor;
  if (block_selection_is_real(ed)) {
    auto bd = std::make_unique<caction_blockdelete>(&ed);
    if (!bd->execute()) {
      delete_node_tree(new_line);
      new_line = nullptr;
      return false;
    }
    replaced_ = std::move(bd);
  } else if (!drop_unreal_selection(ed)) {
    delete_node_tree(new_line);
    new_line = nullptr;
    return false;
  }
  return true;
}

bool caction_return::execute() {
  if (!editor || state == action_undone) return false;
  ceqn_editor& ed = *editor;
  ceq* new_line = nullptr;
  if (ed.block_sel) {
    if (ed.is_object_selection() || !ed.sel_start_box) return false;
    // Made before the selection is removed: if this fails, the equation is still unchanged.
    new_line = celem_box::make_node(ed.sel_start_box->subtype, ed.sel_start_box->level);
    if (!new_line) return false;
    if (!remove_selection(new_line)) return false;
  }
  ceq* box = ed.cur_box;
  if (!box || box->kind != ceq_kind_box) {
    delete_node_tree(new_line);
    return false;
  }
  if (!new_line) new_line = celem_box::make_node(box->subtype, box->level);
  if (!new_line) return false;
  // Later presses keep the first split point, which is where undo puts the caret back.
  if (state == action_new) {
    split_line_ = box;
    split_item_ = ed.cur_item;
  }
  if (!in_multibox(box)) {
    const bool was_root = box == ed.root;
    ceq* mb = wrap_box_in_multibox(box);
    if (!mb) {
      delete_node_tree(new_line);
      return false;
    }
    if (was_root) ed.set_root(mb);
    wrapped_ = k_wrapped;
  } else if (state == action_new) {
    wrapped_ = k_in_multibox;
  }
  multibox_ = box->parent;
  new_line->font = box->font;
  new_line->baseline = box->baseline;
  new_line->level = box->level;
  insert_after(box, new_line);
  new_line->parent = box->parent;
  // With a b c and the caret after a, b c moves to the new line. A second Enter there moves b c on
  // again and leaves an empty line between.
  move_tail(box, ed.cur_item, new_line);
  if (ed.cur_item) {
    apply_auto_styles(box);
    apply_auto_styles(new_line);
  }
  if (state == action_new) first_added_ = new_line;
  last_added_ = new_line;
  ed.set_caret(new_line, nullptr);
  ed.mark_subtree(box, ceq_flag_drawn, false);
  ed.mark_subtree(new_line, ceq_flag_drawn, false);
  ed.refresh_after_change(ceqn_editor::refresh_mark::from_node, box);
  state = action_done;
  return true;
}

bool caction_return::placed_nodes(std::vector<const ceq*>& out) const {
  if (!multibox_) return false;
  out.push_back(multibox_);
  return replaced_ ? replaced_->placed_nodes(out) : true;
}

// Reverses execute: content first, then the added lines, then the wrapping box, and the replaced
// selection last.
bool caction_return::undo() {
  if (state != action_done || !editor || !split_line_) return false;
  ceqn_editor& ed = *editor;
  ceq* line = split_line_;
  // The moved nodes are all in the last added line (later presses moved them on).
  move_tail(last_added_, nullptr, line);
  unlink_run(first_added_->parent, first_added_, last_added_);
  // The box goes only if this command made it and the split line is all it still holds.
  if (wrapped_ == k_wrapped && multibox_->child == line && !line->next) {
    unlink_run(multibox_, line, line);
    ed.put_in_place(multibox_, line);
  }
  ed.block_sel = 0;
  ed.set_caret(line, split_item_);
  if (split_item_) apply_auto_styles(line);
  // The nodes that come back were placed in the other line: place them anew.
  ed.mark_subtree(line, ceq_flag_laid_out | ceq_flag_drawn, false);
  ed.refresh_after_change(ceqn_editor::refresh_mark::from_node, line->child ? line->child : line);
  if (replaced_) replaced_->undo();
  state = action_undone;
  return true;
}

bool caction_return::redo() {
  if (state != action_undone || !editor || !split_line_) return false;
  ceqn_editor& ed = *editor;
  // The selection goes first, as in execute, so that the line is again the one that was split.
  if (replaced_) replaced_->redo();
  ceq* line = split_line_;
  if (wrapped_ == k_wrapped && !in_multibox(line)) {
    // The box takes over the line's place before the line becomes its child.
    ed.put_in_place(line, multibox_);
    set_children(multibox_, line);
  }
  insert_after(line, first_added_);
  for (ceq* l = first_added_; l; l = l == last_added_ ? nullptr : l->next) l->parent = multibox_;
  // The tail goes straight to the last line, where the repeated presses had left it.
  move_tail(line, split_item_, last_added_);
  apply_auto_styles(line);
  apply_auto_styles(last_added_);
  ed.block_sel = 0;
  ed.set_caret(last_added_, nullptr);
  // The lines come back laid out as they were before the undo: lay them out again.
  ed.mark_subtree(line, ceq_flag_drawn, false);
  for (ceq* l = first_added_; l; l = l == last_added_ ? nullptr : l->next) {
    ed.mark_subtree(l, ceq_flag_laid_out | ceq_flag_drawn, false);
  }
  ed.refresh_after_change(ceqn_editor::refresh_mark::from_node, line);
  state = action_done;
  return true;
}
