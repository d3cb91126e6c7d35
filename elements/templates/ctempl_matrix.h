#pragma once
// Matrix template (template subtype 47): a grid of cell boxes held as one row
// box per COLUMN (left to right), each with `rows` cells (top to bottom).
// Cells of a column are aligned by a line-alignment mode, cells of a row at
// their baselines, tops or ink bottoms; optional rules separate chosen rows
// and columns. The grid and the rules live in the node's cinfo_matrix.
// Lengths are device units (points x zoom / 100).
#include <cstdint>

#include "elements/templates/ctempl.h"

struct matrix_dialog_settings;

class ctempl_matrix final : public ctempl {
 public:
  static const ctempl_matrix instance;
  static constexpr int32_t max_cells = 32;  // rows and columns each

  // The first cell of the first column.
  ceq* principal_box(ceq* node) const override;
  void layout(ceqn& doc, ceq* node) const override;
  // Each column is reset to the level and each cell takes it.
  void set_size_level(ceq* node, int32_t level) const override;
  // Header "(47,rows,columns,row alignment,cell alignment[,options])", then
  // "{" rules ("\HL", "\VL") and columns ("\R") "}". Fewer than five header
  // numbers: no matrix (the body is skipped). A grid outside 1..32, a body
  // whose columns and cells do not match the header, or a rule outside the
  // grid is malformed text (2).
  ceq* read_native(ceqn_import_mgr& reader, const ceqn_args& args, int32_t level) const override;
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;

  // The matrix with its columns and empty cells, no rules, both options
  // clear. Null for counts outside 1..32 or when memory runs out.
  static ceq* make_node(int32_t columns, int32_t rows, int32_t column_align, int32_t column_value);
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t columns, int32_t rows, int32_t column_align, int32_t column_value);
  // The matrix of the dialog's settings with its rules (each span ordered and
  // limited to the grid; a rule starting outside it is left out).
  static ceq* make_from_dialog(const matrix_dialog_settings& settings);
  // The dialog's matrix inserted at the caret with undo. Rule spans stay
  // inside the grid, so the matrix reads back from the native text. False
  // when building fails.
  static bool insert_from_dialog(ceqn_editor& editor, ceqn_do_result& result,
                                 const matrix_dialog_settings& settings);

  // True when the node's columns and cells match its cinfo_matrix.
  static bool has_full_grid(const ceq* node);

 private:
  ctempl_matrix();
};
