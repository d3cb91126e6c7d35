/*
 * Changes alignment values A and B as one undoable command, by one of two paths that do_action
 * picks and swap later follows. With a block selection it keeps the four ends and a copy of the
 * selection; otherwise it keeps the old pair of the enclosing multi-line box or matrix. Undo and
 * redo both call swap, which exchanges the kept values with the live ones, so the kept side holds
 * whichever state is not showing.
 */
#include "editor/caction_align.h"

#include <utility>

#include "core/layout/node_info.h"
#include "core/layout/relayout.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_matrix.h"
#include "core/model/cinfo_multibox.h"
#include "editor/ceqn_editor.h"

namespace {

bool is_matrix(const ceq* n) { return n->kind == ceq_kind_template && n->subtype == ceq_subtype_matrix; }

// The nearest multi-line box or matrix above the caret's node.
ceq* enclosing_pair_holder(const ceqn_editor& ed) {
  if (!ed.cur_box) return nullptr;
  // With no current item, the climb from the first child reaches cur_box itself first; in an empty
  // box it begins at that box's parent.
  ceq* start = ed.cur_item ? ed.cur_item : (ed.cur_box->child ? ed.cur_box->child : ed.cur_box);
  for (ceq* n = start->parent; n; n = n->parent) {
    if (n->kind == ceq_kind_multibox || is_matrix(n)) return n;
  }
  return nullptr;
}

}  // namespace

caction_align::caction_align(ceqn_editor* editor) : ceqn_action(editor, action_kind_align, true) {}

caction_align::~caction_align() {
  if (editor) editor->free_selection_copy(copy_);
}

bool caction_align::do_action(int32_t which, int32_t a, int32_t b) {
  if (state != action_new || !editor) return false;
  ceqn_editor& ed = *editor;
  if (ed.block_sel) {
    start_box_ = ed.sel_start_box;
    start_item_ = ed.sel_start_item;
    end_box_ = ed.sel_end_box;
    end_item_ = ed.sel_end_item;
    // Copied before the change, because swap needs the old format to exchange.
    if (!ed.copy_selection(copy_)) return false;
    if (!ed.set_selection_alignment(which, a, b)) return false;
    on_selection_ = true;
  } else {
    ceq* n = enclosing_pair_holder(ed);
    if (!n) return false;
    if (n->kind == ceq_kind_multibox) {
      auto* m = node_info_as<cinfo_multibox>(n);
      if (!m) return false;
      value_a_ = m->align;
      value_b_ = m->align_value;
    } else {
      auto* m = node_info_as<cinfo_matrix>(n);
      if (!m) return false;
      value_a_ = m->column_align;
      value_b_ = m->column_value;
      for (const ceq* column = n->child; column; column = column->next) {
        const auto* r = node_info_as<cinfo_multibox>(column);
        // A column without its own record still gets an entry, filled with the matrix pair, so
        // that index i in swap stays in step with the columns.
        column_pairs_.emplace_back(r ? r->align : value_a_, r ? r->align_value : value_b_);
      }
    }
    node_ = n;
    caret_box_ = ed.cur_box;
    caret_item_ = ed.cur_item;
    if (!ed.set_alignment_at_caret(which, a, b)) return false;
  }
  ed.refresh_after_change(ceqn_editor::refresh_mark::whole_tree);
  state = action_done;
  return true;
}

bool caction_align::swap() {
  if (!editor) return false;
  ceqn_editor& ed = *editor;
  if (on_selection_) {
    // The exchange names no range, so the saved ends are selected again first.
    ed.select_range(start_box_, start_item_, end_box_, end_item_);
    ed.swap_selection_format(copy_);
  } else {
    if (is_matrix(node_)) {
      auto* m = node_info_as<cinfo_matrix>(node_);
      // Every column exchanges its own kept pair, then the matrix its pair.
      size_t i = 0;
      for (ceq* column = node_->child; column && i < column_pairs_.size(); column = column->next, ++i) {
        if (auto* r = node_info_as<cinfo_multibox>(column)) {
          std::swap(r->align, column_pairs_[i].first);
          std::swap(r->align_value, column_pairs_[i].second);
        }
      }
      // If A was 1 and became 2, value_a_ holds 1; undo writes 1 and keeps 2, and redo writes 2
      // and keeps 1.
      std::swap(m->column_align, value_a_);
      std::swap(m->column_value, value_b_);
    } else {
      auto* m = node_info_as<cinfo_multibox>(node_);
      std::swap(m->align, value_a_);
      std::swap(m->align_value, value_b_);
    }
    invalidate_upwards(node_);
    ed.set_caret(caret_box_, caret_item_);
    ed.block_sel = 0;
  }
  ed.refresh_after_change(ceqn_editor::refresh_mark::whole_tree);
  return true;
}

// Undo and redo are the same exchange.
bool caction_align::undo() {
  if (!swap()) return false;
  state = action_undone;
  return true;
}

bool caction_align::redo() {
  if (!swap()) return false;
  state = action_done;
  return true;
}
