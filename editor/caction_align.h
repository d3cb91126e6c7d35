#pragma once
// Alignment values A and B: of the selection's multi-line boxes and
// matrices, or, without a selection, of the multi-line box or matrix around
// the caret.
#include <cstdint>
#include <utility>
#include <vector>

#include "editor/ceqn_action.h"
#include "editor/selection_copy.h"

class ceq;

class caction_align : public ceqn_action {
 public:
  explicit caction_align(ceqn_editor* editor);
  ~caction_align() override;

  // `which`: bit 1 sets A, bit 2 sets B.
  bool do_action(int32_t which, int32_t value_a, int32_t value_b);
  bool undo() override;
  bool redo() override;
  // Attributes only: nothing is placed.
  bool placed_nodes(std::vector<const ceq*>& /*out*/) const override { return true; }

 private:
  bool swap();

  // Selection case.
  bool on_selection_ = false;
  ceq* start_box_ = nullptr;
  ceq* start_item_ = nullptr;
  ceq* end_box_ = nullptr;
  ceq* end_item_ = nullptr;
  selection_copy copy_;
  // Caret case: the node, the caret and the pair it had.
  ceq* node_ = nullptr;
  ceq* caret_box_ = nullptr;
  ceq* caret_item_ = nullptr;
  int32_t value_a_ = 0;
  int32_t value_b_ = 0;
  // A matrix's columns keep their own pairs (an array's "lcr"), restored by undo.
  std::vector<std::pair<int32_t, int32_t>> column_pairs_;
};
