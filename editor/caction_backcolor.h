#pragma once
// Background colour of a box, or of the whole document when no box is given.
#include <cstdint>

#include "editor/ceqn_action.h"

class ceq;

class caction_backcolor : public ceqn_action {
 public:
  explicit caction_backcolor(ceqn_editor* editor) : ceqn_action(editor, action_kind_backcolor, true) {}

  bool do_action(int32_t colour_id, ceq* box);
  bool undo() override;
  bool redo() override;
  // Attributes only: nothing is placed.
  bool placed_nodes(std::vector<const ceq*>& /*out*/) const override { return true; }

 private:
  void swap();

  ceq* caret_box_ = nullptr;
  ceq* caret_item_ = nullptr;
  ceq* box_ = nullptr;
  int32_t colour_ = 0;  // the colour to put in by the next swap
};
