#include "editor/caction_matrix_del.h"

#include <algorithm>

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "editor/ceqn_editor.h"
#include "editor/node_runs.h"

namespace {

// Records of the changed direction move down over `pos`; the last one empties.
void close_record(cmatrix_line* lines, int32_t count, int32_t pos) {
  for (int32_t i = pos; i + 1 < count; ++i) lines[i] = lines[i + 1];
  lines[count - 1] = cmatrix_line{};
}

// Spans of the other direction lose the deleted row or column. A span that
// started at it starts at the next one (never below 0); a span left with
// nothing loses its line.
void narrow_spans(cmatrix_line* lines, int32_t count, int32_t pos) {
  for (int32_t i = 0; i < count && i < cinfo_matrix::max_lines; ++i) {
    cmatrix_line& l = lines[i];
    if (!l.glyph) continue;
    if (l.from >= pos) {
      --l.from;
      --l.to;
    } else if (l.to >= pos) {
      --l.to;
    }
    l.from = std::max(l.from, 0);
    if (l.to < l.from) l.glyph = nullptr;
  }
}

}  // namespace

caction_matrix_del::caction_matrix_del(ceqn_editor* editor) : matrix_edit_action(editor, action_kind_matrix_del) {}

caction_matrix_del::~caction_matrix_del() {
  if (state != action_done) return;
  // Done: the removed column or cells are out of the tree.
  delete_node_tree(removed_column_);
  for (ceq* c : removed_cells_) delete_node_tree(c);
}

bool caction_matrix_del::do_action(int32_t what) {
  if (state != action_new || (what != row && what != column) || !locate()) return false;
  cinfo_matrix& m = info();
  const int32_t count = what == row ? m.rows : m.columns;
  if (count <= 1) return false;  // a matrix keeps at least one row and one column
  what_ = what;
  pos_ = what == row ? row_ : column_;
  was_last_ = pos_ == count - 1;
  if (what == column) {
    removed_column_ = column_at(pos_);
  } else {
    for (ceq* col = matrix_->child; col; col = col->next) {
      ceq* cell = col->child;
      for (int32_t r = 0; cell && r < pos_; ++r) cell = cell->next;
      if (cell) removed_cells_.push_back(cell);
    }
  }
  unlink_removed();
  if (what == column) {
    close_record(m.column_line, m.columns, pos_);
    narrow_spans(m.row_line, m.rows, pos_);
    --m.columns;
    caret_into(cell_at(std::min(pos_, m.columns - 1), row_));
  } else {
    close_record(m.row_line, m.rows, pos_);
    narrow_spans(m.column_line, m.columns, pos_);
    --m.rows;
    caret_into(cell_at(column_, std::min(pos_, m.rows - 1)));
  }
  keep_after();
  refresh();
  state = action_done;
  return true;
}

void caction_matrix_del::unlink_removed() {
  if (removed_column_) {
    unlink_run(matrix_, removed_column_, removed_column_);
    return;
  }
  for (ceq* cell : removed_cells_) unlink_run(cell->parent, cell, cell);
}

void caction_matrix_del::relink_removed() {
  auto put = [this](ceq* parent, ceq* node) {
    // Back at its index, or after the last when it was the last.
    ceq* at = parent->child;
    for (int32_t i = 0; at && i < pos_; ++i) at = at->next;
    link_run(parent, at ? at->prev : last_sibling(parent->child), node, node);
  };
  if (removed_column_) {
    put(matrix_, removed_column_);
    return;
  }
  ceq* col = matrix_->child;
  for (ceq* cell : removed_cells_) {
    put(col, cell);
    col = col->next;
  }
}

bool caction_matrix_del::undo() {
  if (state != action_done || !editor) return false;
  relink_removed();
  restore(before_, state_before_);
  caret_into(cell_at(column_, row_));
  refresh();
  state = action_undone;
  return true;
}

bool caction_matrix_del::redo() {
  if (state != action_undone || !editor) return false;
  unlink_removed();
  restore(after_, state_after_);
  refresh();
  state = action_done;
  return true;
}
