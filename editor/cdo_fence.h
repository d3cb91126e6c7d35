#pragma once
// Template group 0: fences on both sides, one side or in the middle, and the Fence Types dialog (item 23).
#include "editor/ceqn_do.h"

class cdo_fence final : public ceqn_do {
 public:
  explicit cdo_fence(ceqn_editor* editor) : ceqn_do(editor) {}
  int32_t item_count() const override { return 24; }

 protected:
  bool run_item(ceqn_do_result& result, int32_t item) override;
};
