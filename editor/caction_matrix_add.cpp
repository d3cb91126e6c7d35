/*
 * Builds an empty row or column beside the caret's cell and links it into a matrix whose children
 * are columns, each holding its cells in row order. A new column is one subtree in added_column_;
 * a new row is a set of loose cells in added_cells_, and linking and unlinking tell the two apart
 * by whether added_column_ is set. do_action adjusts line records and counts itself, while undo
 * and redo move the nodes and restore a kept state.
 */
#include "editor/caction_matrix_add.h"

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "editor/ceqn_editor.h"
#include "editor/node_runs.h"
#include "elements/celem_box.h"
#include "elements/celem_rowbox.h"

namespace {

// Records of the changed direction move up from `pos`; record `pos` is new.
void open_record(cmatrix_line* lines, int32_t count, int32_t pos) {
  // Runs from the end so that no record is overwritten before it is copied: with count 3 and pos
  // 1, record 2 goes to 3, then 1 to 2. The array needs room for count + 1 records.
  for (int32_t i = count - 1; i >= pos; --i) lines[i + 1] = lines[i];
  lines[pos] = cmatrix_line{};
}

// Spans of the other direction that reach the new row or column grow past it.
void widen_spans(cmatrix_line* lines, int32_t count, int32_t pos) {
  for (int32_t i = 0; i < count && i < cinfo_matrix::max_lines; ++i) {
    cmatrix_line& l = lines[i];
    if (!l.glyph) continue;
    // With pos 2, a span from 1 to 3 becomes 1 to 4; with pos 1 it shifts to 2 to 4. One that ends
    // before pos stays.
    if (l.from >= pos) ++l.from;
    if (l.to >= pos) ++l.to;
  }
}

// Inserts `node` as child `index` of `parent` (at the end past the last).
void insert_at(ceq* parent, int32_t index, ceq* node) {
  ceq* at = parent->child;
  for (int32_t i = 0; at && i < index; ++i) at = at->next;
  if (at) {
    link_run(parent, at->prev, node, node);
  } else {
    link_run(parent, last_sibling(parent->child), node, node);
  }
}

}  // namespace

caction_matrix_add::caction_matrix_add(ceqn_editor* editor) : matrix_edit_action(editor, action_kind_matrix_add) {}

caction_matrix_add::~caction_matrix_add() {
  // While the step is done the matrix holds the nodes, and a failed do_action has already freed
  // its own.
  if (state != action_undone) return;
  // Undone: the added column or cells are out of the tree.
  delete_node_tree(added_column_);
  for (ceq* c : added_cells_) delete_node_tree(c);
}

bool caction_matrix_add::do_action(int32_t what, int32_t side) {
  if (state != action_new || (what != row && what != column) || !locate()) return false;
  cinfo_matrix& m = info();
  const int32_t count = what == row ? m.rows : m.columns;
  if (count >= cinfo_matrix::max_lines) return false;  // 32 x 32 at most
  what_ = what;
  // With the caret in row 2, side 1 gives position 2 and side 0 gives 3.
  pos_ = (what == row ? row_ : column_) + (side == 1 ? 0 : 1);
  // New cells take the level of the caret's cell (a matrix in a script is small throughout).
  const int32_t level = cell_at(column_, row_)->level;
  // All nodes are built before the tree is touched, so a failed make_node leaves the matrix as it
  // was.
  if (what == column) {
    added_column_ = celem_rowbox::make_node(m.column_align, m.column_value);
    if (!added_column_) return false;
    added_column_->level = level;
    for (int32_t r = 0; r < m.rows; ++r) {
      ceq* cell = celem_box::make_node(0, level);
      if (!cell) {
        delete_node_tree(added_column_);
        added_column_ = nullptr;
        return false;
      }
      link_run(added_column_, last_sibling(added_column_->child), cell, cell);
    }
  } else {
    for (int32_t c = 0; c < m.columns; ++c) {
      ceq* cell = celem_box::make_node(0, level);
      if (!cell) {
        for (ceq* x : added_cells_) delete_node_tree(x);
        added_cells_.clear();
        return false;
      }
      added_cells_.push_back(cell);
    }
  }
  link_added();
  if (what == column) {
    // Both helpers take the old counts, so the increment comes after them.
    open_record(m.column_line, m.columns, pos_);
    widen_spans(m.row_line, m.rows, pos_);
    ++m.columns;
    caret_into(cell_at(pos_, row_));
  } else {
    open_record(m.row_line, m.rows, pos_);
    widen_spans(m.column_line, m.columns, pos_);
    ++m.rows;
    caret_into(cell_at(column_, pos_));
  }
  // Kept once counts, records and caret have changed, since this is the state redo restores.
  keep_after();
  refresh();
  state = action_done;
  return true;
}

void caction_matrix_add::link_added() {
  if (added_column_) {
    insert_at(matrix_, pos_, added_column_);
    return;
  }
  ceq* col = matrix_->child;
  // Cell n goes into column n, at the same row in each.
  for (ceq* cell : added_cells_) {
    insert_at(col, pos_, cell);
    col = col->next;
  }
}

void caction_matrix_add::unlink_added() {
  if (added_column_) {
    unlink_run(matrix_, added_column_, added_column_);
    return;
  }
  for (ceq* cell : added_cells_) unlink_run(cell->parent, cell, cell);
}

bool caction_matrix_add::undo() {
  if (state != action_done || !editor) return false;
  unlink_added();
  restore(before_, state_before_);
  refresh();
  state = action_undone;
  return true;
}

bool caction_matrix_add::redo() {
  if (state != action_undone || !editor) return false;
  link_added();
  restore(after_, state_after_);
  refresh();
  state = action_done;
  return true;
}
