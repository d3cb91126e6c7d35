#pragma once
// The matrix dialog's result: a rebuilt matrix takes the old one's place and
// gets copies of the old cells that still fit.
#include "editor/ceqn_action.h"

class ceq;

class caction_matrix_change : public ceqn_action {
 public:
  explicit caction_matrix_change(ceqn_editor* editor);
  ~caction_matrix_change() override;

  // `new_matrix` (out of the tree) belongs to the command from the call on.
  bool do_action(ceq* old_matrix, ceq* new_matrix);
  bool undo() override;
  bool redo() override;

 private:
  void swap();

  ceq* in_tree_ = nullptr;
  ceq* out_ = nullptr;  // owned
  uint8_t block_sel_ = 0;
  ceq* start_box_ = nullptr;
  ceq* start_item_ = nullptr;
  ceq* end_box_ = nullptr;
  ceq* end_item_ = nullptr;
  ceq* cur_box_ = nullptr;
  ceq* cur_item_ = nullptr;
};
