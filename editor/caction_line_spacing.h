#pragma once
// The two line spacings (before and after) of the current line box.
#include <cstdint>

#include "core/model/cunit.h"
#include "editor/ceqn_action.h"

class ceq;

class caction_line_spacing : public ceqn_action {
 public:
  explicit caction_line_spacing(ceqn_editor* editor) : ceqn_action(editor, action_kind_line_spacing, true) {}

  // False when the box already has these spacings.
  bool do_action(int32_t unit_1, float value_1, int32_t unit_2, float value_2);
  bool undo() override;
  bool redo() override;
  // Attributes only: nothing is placed.
  bool placed_nodes(std::vector<const ceq*>& /*out*/) const override { return true; }

 private:
  void swap();

  ceq* box_ = nullptr;
  ceq* caret_item_ = nullptr;
  cunit spacing_1_;
  cunit spacing_2_;
};
