/*
 * Swaps or removes the fence glyphs around a slot without losing nodes that undo needs. do_action
 * finds the template, saves the editor state and then takes one of two paths: apply links another
 * shape's glyphs after the slot, or remove_fences replaces the template with copies of the slot's
 * content. Undo and redo reverse the tree change first and exchange the editor state afterwards.
 * Nodes out of the tree belong to the command, and its destructor deletes them according to which
 * side is standing.
 */
#include "editor/caction_change_fence_type.h"

#include <utility>

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "editor/ceqn_editor.h"
#include "editor/node_runs.h"
#include "editor/template_change_action.h"
#include "elements/templates/fence_glyphs.h"
#include "platform/notifier.h"

namespace {

constexpr int32_t k_both = 0;
constexpr int32_t k_left_only = 1;
constexpr int32_t k_right_only = 2;
constexpr int32_t k_none = -1;

// A glyph of the fence table for `code` in the look of `like`; null for a
// code outside the table.
ceq* fence_glyph_like(int32_t code, const ceq* like) {
  ceq* g = make_fence_glyph(code);
  // An unknown code shows as a glyph whose subtype differs from the one asked for.
  if (g && g->subtype != code) {
    delete_node_tree(g);
    return nullptr;
  }
  if (g && like) {
    g->level = like->level;
    g->color = like->color;
    g->flags |= like->flags & ceq_flag_color;
  }
  return g;
}

// The innermost match wins, starting with the current item itself; the test on child->next
// guarantees a slot and at least one glyph, which do_action relies on.
ceq* fence_template_at(const ceqn_editor& ed) {
  for (ceq* n = ed.cur_item ? ed.cur_item : ed.cur_box; n; n = n->parent) {
    if (n->kind == ceq_kind_template && n->subtype >= k_both && n->subtype <= k_right_only && n->child &&
        n->child->next) {
      return n;
    }
  }
  return nullptr;
}

}  // namespace

caction_change_fence_type::caction_change_fence_type(ceqn_editor* editor)
    : ceqn_action(editor, action_kind_change_fence_type, true) {}

caction_change_fence_type::~caction_change_fence_type() {
  if (state == action_new) return;  // never ran: every glyph is the tree's
  if (removal_) {
    // Done: the template is out; undone: the copies of its content are.
    if (state == action_done) {
      delete_node_tree(templ_);
    } else if (state == action_undone) {
      delete_chain(copy_first_);
    }
    return;
  }
  // Glyphs of the shape that does not stand belong to the command.
  const shape& standing = done_shape_ ? after_ : before_;
  const shape& other = done_shape_ ? before_ : after_;
  // A glyph reused by both shapes is still in the tree, so it is skipped.
  for (ceq* g : {other.first, other.second}) {
    if (g && g != standing.first && g != standing.second) delete_node_tree(g);
  }
}

bool caction_change_fence_type::do_action(int16_t left, int16_t right) {
  if (state != action_new || !editor) return false;
  ceqn_editor& ed = *editor;
  templ_ = fence_template_at(ed);
  if (!templ_) return false;
  before_ = {templ_->subtype, templ_->child->next, templ_->child->next->next};
  block_sel_ = ed.block_sel;
  start_box_ = ed.sel_start_box;
  start_item_ = ed.sel_start_item;
  end_box_ = ed.sel_end_box;
  end_item_ = ed.sel_end_item;
  cur_box_ = ed.cur_box;
  cur_item_ = ed.cur_item;
  if (left == k_none && right == k_none) {
    // The content of a multi-line slot is lines, which cannot stand in a row.
    if (templ_->child->kind != ceq_kind_box) {
      vq::platform::get_notifier().beep();
      return false;
    }
    if (!remove_fences()) return false;
    ed.block_sel = 0;
  } else {
    // The glyph kept where its code stays, a new one where it changes.
    const ceq* look = before_.first;
    auto glyph_for = [&](int32_t code) -> ceq* {
      // Reuse ignores sides: a code that moves from left to right keeps its node, only at another
      // place.
      if (before_.first && before_.first->subtype == code) return before_.first;
      if (before_.second && before_.second->subtype == code) return before_.second;
      return fence_glyph_like(code, look);
    };
    ceq* first = glyph_for(left != k_none ? left : right);
    ceq* second = left != k_none && right != k_none ? glyph_for(right) : nullptr;
    if (!first || (left != k_none && right != k_none && !second) || first == second) {
      // Reused glyphs still stand in the template, so only new ones are deleted.
      for (ceq* g : {first, second}) {
        if (g && g != before_.first && g != before_.second) delete_node_tree(g);
      }
      vq::platform::get_notifier().beep();
      return false;
    }
    // Left -1 with a right code gives subtype 2 with that single glyph in first; second is set
    // only for subtype 0.
    const int32_t subtype = left == k_none ? k_right_only : (right == k_none ? k_left_only : k_both);
    after_ = {subtype, first, second};
    // Undo brings a selected glyph back with its selection; the change may
    // replace it, so the caret leaves it now.
    leave_object_selection(ed);
    ed.block_sel = 0;
    apply(after_);
  }
  ed.refresh_after_change(ceqn_editor::refresh_mark::whole_tree);
  state = action_done;
  return true;
}

void caction_change_fence_type::apply(const shape& s) {
  // The glyphs after the slot go; the shape's glyphs take their place.
  ceq* slot = templ_->child;
  if (slot->next) unlink_run(templ_, slot->next, last_sibling(slot->next));
  // Detached glyphs may still be chained to each other, so old links are cleared before each is
  // linked alone.
  s.first->next = s.first->prev = nullptr;
  link_run(templ_, slot, s.first, s.first);
  if (s.second) {
    s.second->next = s.second->prev = nullptr;
    link_run(templ_, s.first, s.second, s.second);
  }
  templ_->subtype = s.subtype;
  // Compares addresses, so callers must pass the member after_ or before_, not a copy.
  done_shape_ = &s == &after_;
}

bool caction_change_fence_type::remove_fences() {
  ceqn_editor& ed = *editor;
  ceq* slot = templ_->child;
  parent_ = templ_->parent;
  prev_ = templ_->prev;
  // Its prev is read after the exchange, when it is the last copy, or prev_ for an empty slot.
  ceq* next = templ_->next;
  if (slot->child) {
    // The originals stay inside the template for undo; copies take their place in the row.
    ceq* copy = ed.clone_node(slot);
    if (!copy) return false;
    copy_first_ = copy->child;
    copy_last_ = last_sibling(copy_first_);
    // Detached first, or deleting the emptied slot copy would delete the content too.
    copy->child = nullptr;
    for (ceq* n = copy_first_; n; n = n->next) n->parent = nullptr;
    delete_node_tree(copy);
  }
  removal_ = true;
  take_out_fences();
  ed.cur_box = parent_;
  ed.cur_item = next ? next->prev : prev_;
  return true;
}

void caction_change_fence_type::take_out_fences() {
  unlink_run(parent_, templ_, templ_);
  if (copy_first_) link_run(parent_, prev_, copy_first_, copy_last_);
}

void caction_change_fence_type::put_back_fences() {
  // The copies leave but stay chained, so redo can link the same nodes again.
  if (copy_first_) unlink_run(parent_, copy_first_, copy_last_);
  link_run(parent_, prev_, templ_, templ_);
}

void caction_change_fence_type::swap_state() {
  ceqn_editor& ed = *editor;
  std::swap(ed.block_sel, block_sel_);
  std::swap(ed.sel_start_box, start_box_);
  std::swap(ed.sel_start_item, start_item_);
  std::swap(ed.sel_end_box, end_box_);
  std::swap(ed.sel_end_item, end_item_);
  std::swap(ed.cur_box, cur_box_);
  std::swap(ed.cur_item, cur_item_);
}

bool caction_change_fence_type::undo() {
  if (state != action_done || !editor) return false;
  if (removal_) {
    put_back_fences();
  } else {
    apply(before_);
  }
  // Only now are the nodes the saved selection may point to back in the tree.
  swap_state();
  editor->refresh_after_change(ceqn_editor::refresh_mark::whole_tree);
  state = action_undone;
  return true;
}

bool caction_change_fence_type::redo() {
  if (state != action_undone || !editor) return false;
  if (removal_) {
    take_out_fences();
  } else {
    apply(after_);
  }
  swap_state();
  editor->refresh_after_change(ceqn_editor::refresh_mark::whole_tree);
  state = action_done;
  return true;
}
