#pragma once
// What adding and deleting matrix rows and columns share: finding the cell
// of the caret, the editor state before and after, and the separator-line
// records before and after the change. Undo and redo put back the whole
// record arrays as they were, so the lines end where they ended.
#include <cstdint>
#include <vector>

#include "core/model/cinfo_matrix.h"
#include "editor/ceqn_action.h"

class ceq;

class matrix_edit_action : public ceqn_action {
 public:
  ~matrix_edit_action() override;

  // Operations: 1 row, 2 column.
  static constexpr int32_t row = 1;
  static constexpr int32_t column = 2;

 protected:
  matrix_edit_action(ceqn_editor* editor, int32_t kind);

  struct editor_state {
    uint8_t block_sel = 0;
    ceq* start_box = nullptr;
    ceq* start_item = nullptr;
    ceq* end_box = nullptr;
    ceq* end_item = nullptr;
    ceq* cur_box = nullptr;
    ceq* cur_item = nullptr;
  };
  struct line_records {
    int32_t rows = 0;
    int32_t columns = 0;
    cmatrix_line row_line[cinfo_matrix::max_lines];
    cmatrix_line column_line[cinfo_matrix::max_lines];
  };

  // Finds the matrix and the caret's cell (its column and row index) and
  // saves the editor state and the records as they are. False when the
  // caret is in no matrix cell.
  bool locate();
  cinfo_matrix& info() const;
  ceq* column_at(int32_t index) const;
  ceq* cell_at(int32_t column, int32_t row) const;
  // After the change: keeps the records as they are now and which line
  // glyphs the change dropped.
  void keep_after();
  // Puts back the records (counts included) and an editor state.
  void restore(const line_records& lines, const editor_state& state);
  void caret_into(ceq* cell);
  void refresh();

  ceq* matrix_ = nullptr;
  int32_t column_ = 0;  // of the caret's cell
  int32_t row_ = 0;
  line_records before_;
  line_records after_;
  editor_state state_before_;
  editor_state state_after_;

 private:
  static line_records records_of(const cinfo_matrix& info);
  editor_state current_state() const;
  // Line glyphs in the records before the change and not after it: owned
  // while the command is done.
  std::vector<ceq*> dropped_;
};
