#pragma once
// Template group 9: limits over and under text and operators.
#include "editor/ceqn_do.h"

class cdo_limit final : public ceqn_do {
 public:
  explicit cdo_limit(ceqn_editor* editor) : ceqn_do(editor) {}
  int32_t item_count() const override { return 12; }

 protected:
  bool run_item(ceqn_do_result& result, int32_t item) override;
};
