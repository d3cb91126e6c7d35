#pragma once
// Add Row Above/Below, Add Column Left/Right: an empty row or column next to
// the caret's cell. A matrix holds at most 32 rows and 32 columns.
#include <vector>

#include "editor/matrix_edit_action.h"

class caction_matrix_add : public matrix_edit_action {
 public:
  explicit caction_matrix_add(ceqn_editor* editor);
  ~caction_matrix_add() override;

  // `what` row or column; `side` 1 before, 0 after the caret's cell.
  bool do_action(int32_t what, int32_t side);
  bool undo() override;
  bool redo() override;

 private:
  void link_added();
  void unlink_added();

  int32_t what_ = 0;
  int32_t pos_ = 0;  // index of the added row or column
  ceq* added_column_ = nullptr;
  std::vector<ceq*> added_cells_;  // one per column
};
