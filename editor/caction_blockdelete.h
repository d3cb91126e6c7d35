#pragma once
// Removes the block selection. Undo puts back what was unlinked and the
// selection as it was; redo removes it again. Nodes it unlinked belong to it
// while it is done.
#include <cstdint>

#include "editor/ceqn_action.h"

class ceq;

enum blockdelete_type : int32_t {
  blockdelete_none = 0,
  blockdelete_lines_kept = 1,   // lines of a multi-line box joined, others remain
  blockdelete_lines_to_box = 2, // joined line replaced the multi-line box
  blockdelete_range = 3,        // a run of nodes in one box
  blockdelete_multibox = 4,     // a whole multi-line box replaced by an empty box
  blockdelete_whole_box = 5,    // all nodes of one box
};

class caction_blockdelete : public ceqn_action {
 public:
  explicit caction_blockdelete(ceqn_editor* editor);
  ~caction_blockdelete() override;

  bool execute() override;
  bool undo() override;
  bool redo() override;
  // The empty box that took a whole multi-line box's place, if any.
  bool placed_nodes(std::vector<const ceq*>& out) const override;

  int32_t type = blockdelete_none;

 private:
  // Removes the selection described by the saved ends; reuses the box made
  // by the first run when a whole multi-line box is removed again.
  bool cut();
  // Removes the nodes after s up to and including e (null s or e: the box start).
  bool cut_range(ceq* box, ceq* s, ceq* e);
  bool cut_lines(ceq* upper, ceq* upper_item, ceq* lower, ceq* lower_item);
  void relink();
  void delete_owned();

  // The selection's four ends as they were.
  ceq* sel_start_box_ = nullptr;
  ceq* sel_start_item_ = nullptr;
  ceq* sel_end_box_ = nullptr;
  ceq* sel_end_item_ = nullptr;
  // Where the caret goes after the removal.
  ceq* caret_box_ = nullptr;
  ceq* caret_item_ = nullptr;
  // The box that keeps the nodes before the cut and the removed run
  // (first..last, chained by sibling links); before_ null = start of box_.
  ceq* box_ = nullptr;
  ceq* before_ = nullptr;
  ceq* first_ = nullptr;
  ceq* last_ = nullptr;
  // Lines: the removed lines (chained; the lower line last) and the lower
  // line's tail that moved to the end of box_.
  ceq* lines_first_ = nullptr;
  ceq* lines_last_ = nullptr;
  ceq* tail_first_ = nullptr;
  // A multi-line box that was replaced by a box (types 2 and 4).
  ceq* old_multibox_ = nullptr;
  ceq* new_box_ = nullptr;
};
