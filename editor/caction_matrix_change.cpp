/*
 * Exchanges a matrix in the tree for a new one that takes over the old contents. do_action checks
 * both, replaces the node, carries over alignments and the cells that fit, and puts the caret in
 * the first cell. From then on in_tree_ and out_ name the two matrices, and the destructor deletes
 * the one in out_. Undo and redo share swap, which exchanges the nodes together with the
 * selection.
 */
#include "editor/caction_matrix_change.h"

#include <algorithm>
#include <utility>

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_matrix.h"
#include "core/model/cinfo_multibox.h"
#include "editor/ceqn_editor.h"

namespace {

// n = 0 gives the first node itself; a list too short gives null.
ceq* nth(ceq* first, int32_t n) {
  for (; first && n > 0; --n) first = first->next;
  return first;
}

// A matrix whose children are its columns and whose counts match them, at
// most 32 x 32.
bool is_sound_matrix(const ceq* m) {
  if (!m || m->kind != ceq_kind_template || m->subtype != ceq_subtype_matrix) return false;
  const auto* info = node_info_as<cinfo_matrix>(m);
  if (!info || !m->child || m->child->kind != ceq_kind_rowbox) return false;
  if (info->rows < 1 || info->columns < 1 || info->rows > cinfo_matrix::max_lines ||
      info->columns > cinfo_matrix::max_lines) {
    return false;
  }
  // The real children are counted because do_action later walks columns and cells by the recorded
  // counts and follows the results without a null test.
  int32_t columns = 0;
  for (const ceq* c = m->child; c; c = c->next, ++columns) {
    int32_t rows = 0;
    for (const ceq* x = c->child; x; x = x->next) ++rows;
    if (c->kind != ceq_kind_rowbox || rows != info->rows) return false;
  }
  return columns == info->columns;
}

}  // namespace

caction_matrix_change::caction_matrix_change(ceqn_editor* editor)
    : ceqn_action(editor, action_kind_matrix_change, true) {}

caction_matrix_change::~caction_matrix_change() { delete_node_tree(out_); }

bool caction_matrix_change::do_action(ceq* old_matrix, ceq* new_matrix) {
  out_ = new_matrix;  // ours from here on, whatever happens
  if (state != action_new || !editor || !is_sound_matrix(old_matrix) || !is_sound_matrix(new_matrix) ||
      new_matrix->parent) {
    return false;
  }
  ceqn_editor& ed = *editor;
  // Saved before the replacement, while the selection still refers to the old tree; the first undo
  // brings it back.
  block_sel_ = ed.block_sel;
  start_box_ = ed.sel_start_box;
  start_item_ = ed.sel_start_item;
  end_box_ = ed.sel_end_box;
  end_item_ = ed.sel_end_item;
  cur_box_ = ed.cur_box;
  cur_item_ = ed.cur_item;
  // On failure out_ is still the new matrix, so it is deleted with the command.
  if (!ed.replace_node(old_matrix, new_matrix)) return false;
  in_tree_ = new_matrix;
  out_ = old_matrix;
  const auto* old_info = node_info_as<cinfo_matrix>(old_matrix);
  const auto* new_info = node_info_as<cinfo_matrix>(new_matrix);
  // Only the overlap is carried over: from 3 rows by 4 columns to 2 by 5, the first 2 rows of the
  // first 4 columns.
  const int32_t columns = std::min(old_info->columns, new_info->columns);
  const int32_t rows = std::min(old_info->rows, new_info->rows);
  // A dialog that left the cell alignment as it was keeps each column's own
  // (an array's "lcr"); a new alignment applies to every column.
  if (new_info->column_align == old_info->column_align) {
    for (int32_t c = 0; c < columns; ++c) {
      const auto* from = node_info_as<cinfo_multibox>(nth(old_matrix->child, c));
      auto* to = node_info_as<cinfo_multibox>(nth(new_matrix->child, c));
      if (from && to) to->align = from->align;
    }
  }
  for (int32_t c = 0; c < columns; ++c) {
    for (int32_t r = 0; r < rows; ++r) {
      // Old cells are cloned rather than moved, so the old matrix stays whole for undo.
      ceq* old_cell = nth(nth(old_matrix->child, c)->child, r);
      ceq* new_cell = nth(nth(new_matrix->child, c)->child, r);
      // A cell that cannot be copied keeps the new matrix's own.
      ceq* copy = ed.clone_node(old_cell);
      if (!copy || !ed.put_in_place(new_cell, copy)) {
        delete_node_tree(copy);
        continue;
      }
      // The copy has taken this cell's place in the new matrix, so the replaced cell is freed
      // here.
      delete_node_tree(new_cell);
    }
  }
  ceq* first = new_matrix->child->child;
  // When the first cell is a multibox, the caret belongs in its first child, one level further
  // down.
  if (first->kind == ceq_kind_multibox && first->child) first = first->child;
  ed.block_sel = 0;
  ed.set_caret(first, first->child);
  ed.refresh_after_change(ceqn_editor::refresh_mark::whole_tree);
  state = action_done;
  return true;
}

void caction_matrix_change::swap() {
  ceqn_editor& ed = *editor;
  // The nodes change places before the pointers do, because replace_node needs the one now in the
  // tree as its first argument.
  ed.replace_node(in_tree_, out_);
  std::swap(in_tree_, out_);
  // Exchanged rather than copied: after an undo these members hold the selection from the new
  // matrix, ready for redo.
  std::swap(ed.block_sel, block_sel_);
  std::swap(ed.sel_start_box, start_box_);
  std::swap(ed.sel_start_item, start_item_);
  std::swap(ed.sel_end_box, end_box_);
  std::swap(ed.sel_end_item, end_item_);
  std::swap(ed.cur_box, cur_box_);
  std::swap(ed.cur_item, cur_item_);
  ed.refresh_after_change(ceqn_editor::refresh_mark::whole_tree);
}

bool caction_matrix_change::undo() {
  if (!editor || state != action_done) return false;
  swap();
  state = action_undone;
  return true;
}

bool caction_matrix_change::redo() {
  if (!editor || state != action_undone) return false;
  swap();
  state = action_done;
  return true;
}
