/*
 * Holds what a matrix row or column change needs around the change itself. locate() climbs from
 * the caret to its cell and matrix and saves the line records and editor state; the change is then
 * made, and keep_after() saves both again and works out which line glyphs fell out. restore()
 * writes either snapshot back. info() and the lookups by index read matrix_, so locate() has to
 * succeed before they are called.
 */
#include "editor/matrix_edit_action.h"

#include <algorithm>

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "editor/ceqn_editor.h"

namespace {

bool is_matrix(const ceq* n) { return n->kind == ceq_kind_template && n->subtype == ceq_subtype_matrix; }

}  // namespace

matrix_edit_action::matrix_edit_action(ceqn_editor* editor, int32_t kind) : ceqn_action(editor, kind, true) {}

matrix_edit_action::~matrix_edit_action() {
  // Only in state done are the dropped glyphs outside the matrix records. After an undo the
  // records point to them again, so deleting them here would leave the matrix with dangling
  // pointers.
  if (state == action_done) {
    for (ceq* g : dropped_) delete_node_tree(g);
  }
}

cinfo_matrix& matrix_edit_action::info() const { return *node_info_as<cinfo_matrix>(matrix_); }

// Null when the index is past the last column; 0 gives the first.
ceq* matrix_edit_action::column_at(int32_t index) const {
  ceq* c = matrix_->child;
  for (int32_t i = 0; c && i < index; ++i) c = c->next;
  return c;
}

ceq* matrix_edit_action::cell_at(int32_t column, int32_t row) const {
  ceq* col = column_at(column);
  ceq* c = col ? col->child : nullptr;
  for (int32_t i = 0; c && i < row; ++i) c = c->next;
  return c;
}

// Copies every slot of both line arrays, not just those the counts cover. The glyphs are copied as
// pointers, which lets keep_after() compare them by identity.
matrix_edit_action::line_records matrix_edit_action::records_of(const cinfo_matrix& m) {
  line_records r;
  r.rows = m.rows;
  r.columns = m.columns;
  std::copy(std::begin(m.row_line), std::end(m.row_line), r.row_line);
  std::copy(std::begin(m.column_line), std::end(m.column_line), r.column_line);
  return r;
}

matrix_edit_action::editor_state matrix_edit_action::current_state() const {
  const ceqn_editor& ed = *editor;
  // Filled by position: the order must match the fields of editor_state, and the compiler would
  // not notice two swapped ceq pointers.
  return {ed.block_sel, ed.sel_start_box, ed.sel_start_item, ed.sel_end_box, ed.sel_end_item, ed.cur_box, ed.cur_item};
}

// With nested structures the two climbs may stop at different levels. The search below succeeds
// only if the cell found is a direct child of one of this matrix's columns; otherwise the answer
// is false and no snapshot is taken.
bool matrix_edit_action::locate() {
  if (!editor || !editor->cur_box) return false;
  ceq* m = editor->cur_box;
  while (m && !is_matrix(m)) m = m->parent;
  if (!m || !node_info_as<cinfo_matrix>(m)) return false;
  // The cell: the nearest box, or multi-line box, in a column.
  ceq* cell = editor->cur_box;
  while (cell && !(cell->parent && cell->parent->kind == ceq_kind_rowbox)) cell = cell->parent;
  if (!cell) return false;
  matrix_ = m;
  const cinfo_matrix& mi = info();
  // Bounded by the counts the matrix claims.
  int32_t c = 0;
  for (ceq* col = m->child; col && c < mi.columns; col = col->next, ++c) {
    int32_t r = 0;
    for (ceq* x = col->child; x && r < mi.rows; x = x->next, ++r) {
      if (x != cell) continue;
      column_ = c;
      row_ = r;
      before_ = records_of(mi);
      state_before_ = current_state();
      return true;
    }
  }
  return false;
}

// A glyph counts as dropped only if it is in neither array afterwards. A line that moved from slot
// 2 to slot 1 is found by its pointer and stays with the matrix.
void matrix_edit_action::keep_after() {
  after_ = records_of(info());
  state_after_ = current_state();
  dropped_.clear();
  auto in_after = [this](const ceq* g) {
    for (const cmatrix_line& l : after_.row_line) {
      if (l.glyph == g) return true;
    }
    for (const cmatrix_line& l : after_.column_line) {
      if (l.glyph == g) return true;
    }
    return false;
  };
  for (const cmatrix_line* lines : {before_.row_line, before_.column_line}) {
    for (int32_t i = 0; i < cinfo_matrix::max_lines; ++i) {
      if (lines[i].glyph && !in_after(lines[i].glyph)) dropped_.push_back(lines[i].glyph);
    }
  }
}

// Writes only records and editor fields; no node is linked or unlinked here.
void matrix_edit_action::restore(const line_records& lines, const editor_state& s) {
  cinfo_matrix& m = info();
  m.rows = lines.rows;
  m.columns = lines.columns;
  std::copy(std::begin(lines.row_line), std::end(lines.row_line), m.row_line);
  std::copy(std::begin(lines.column_line), std::end(lines.column_line), m.column_line);
  ceqn_editor& ed = *editor;
  ed.block_sel = s.block_sel;
  ed.sel_start_box = s.start_box;
  ed.sel_start_item = s.start_item;
  ed.sel_end_box = s.end_box;
  ed.sel_end_item = s.end_item;
  ed.cur_box = s.cur_box;
  ed.cur_item = s.cur_item;
}

void matrix_edit_action::caret_into(ceq* cell) {
  ceqn_editor& ed = *editor;
  // A multi-line cell takes the caret in its first line.
  if (cell && cell->kind == ceq_kind_multibox && cell->child) cell = cell->child;
  ed.set_caret(cell, nullptr);
  ed.sel_start_box = ed.sel_end_box = cell;
  ed.sel_start_item = ed.sel_end_item = nullptr;
  ed.block_sel = 0;
}

void matrix_edit_action::refresh() {
  editor->refresh_after_change(ceqn_editor::refresh_mark::whole_tree);
}
