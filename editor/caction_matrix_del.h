#pragma once
// Delete Row, Delete Column: removes the caret's row or column. The last
// row or column of a matrix stays.
#include <vector>

#include "editor/matrix_edit_action.h"

class caction_matrix_del : public matrix_edit_action {
 public:
  explicit caction_matrix_del(ceqn_editor* editor);
  ~caction_matrix_del() override;

  // `what` row or column.
  bool do_action(int32_t what);
  bool undo() override;
  bool redo() override;

 private:
  void unlink_removed();
  void relink_removed();

  int32_t what_ = 0;
  int32_t pos_ = 0;
  bool was_last_ = false;
  ceq* removed_column_ = nullptr;
  std::vector<ceq*> removed_cells_;  // one per column
};
