#pragma once
// Enter: splits the line at the caret into two lines of a multi-line box
// (wrapping the line into a new one when it stands alone). While the merge
// flag holds, further Enter presses add lines to the same step.
#include <memory>

#include "editor/ceqn_action.h"

class ceq;

class caction_return : public ceqn_action {
 public:
  explicit caction_return(ceqn_editor* editor);
  ~caction_return() override;

  // Runs on a new command, and on a done one to add another line.
  bool execute() override;
  bool undo() override;
  bool redo() override;
  // The multi-line box holding the split line (a wrapped line went one level down).
  bool placed_nodes(std::vector<const ceq*>& out) const override;

 private:
  bool remove_selection(ceq*& new_line);

  ceq* split_line_ = nullptr;   // the line Enter split first
  ceq* split_item_ = nullptr;   // the item before the caret it had
  ceq* first_added_ = nullptr;  // added lines, in order, right after the split line
  ceq* last_added_ = nullptr;
  ceq* multibox_ = nullptr;     // the multi-line box holding them
  int32_t wrapped_ = 0;         // 1: the line was wrapped into a new multi-line box; 2: it was in one
  std::unique_ptr<ceqn_action> replaced_;  // removal of a replaced selection (owned)
};
