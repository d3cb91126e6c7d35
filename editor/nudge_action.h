#pragma once
// What the nudge commands share: they move the selected nodes' nudge
// offsets and remember, node by node, the offset before and after, so that
// undo and redo put back exactly what was there (a step clamped at the limit
// moved less than the step).
#include <cstdint>
#include <functional>
#include <vector>

#include "core/base/mypoint.h"
#include "editor/ceqn_action.h"
#include "editor/selection_copy.h"

class ceq;

class nudge_action : public ceqn_action {
 public:
  ~nudge_action() override;
  bool undo() override;
  bool redo() override;
  // Attributes only: nothing is placed.
  bool placed_nodes(std::vector<const ceq*>& /*out*/) const override { return true; }

 protected:
  nudge_action(ceqn_editor* editor, int32_t kind);
  // Runs the change once, in state new, on a block selection.
  bool run(const std::function<void()>& change);

 private:
  struct saved_offset {
    ceq* node;
    mypoint before;
    mypoint after;
  };
  void put_back(bool after);

  ceq* start_box_ = nullptr;
  ceq* start_item_ = nullptr;
  ceq* end_box_ = nullptr;
  ceq* end_item_ = nullptr;
  ceq* caret_box_ = nullptr;
  ceq* caret_item_ = nullptr;
  ceq* anchor_box_ = nullptr;
  ceq* anchor_item_ = nullptr;
  std::vector<saved_offset> offsets_;
  selection_copy copy_;
};
