#pragma once
// Template group 14: frames of nine styles and the Frame Types and Corner Options dialog (item 9).
#include "editor/ceqn_do.h"

class cdo_box final : public ceqn_do {
 public:
  explicit cdo_box(ceqn_editor* editor) : ceqn_do(editor) {}
  int32_t item_count() const override { return 10; }

 protected:
  bool run_item(ceqn_do_result& result, int32_t item) override;
};
