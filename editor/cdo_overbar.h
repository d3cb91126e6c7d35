#pragma once
// Template group 10: bars, braces, brackets and wide signs over and under (items 20-26 are not supported; 27 is the Horizontal Bars and Fences dialog).
#include "editor/ceqn_do.h"

class cdo_overbar final : public ceqn_do {
 public:
  explicit cdo_overbar(ceqn_editor* editor) : ceqn_do(editor) {}
  int32_t item_count() const override { return 28; }

 protected:
  bool run_item(ceqn_do_result& result, int32_t item) override;
};
