#pragma once
// Template group 2: sub- and superscripts on either side, and superscripts holding 2, 3 or -1 (items 6-8).
#include "editor/ceqn_do.h"

class cdo_sbspscript final : public ceqn_do {
 public:
  explicit cdo_sbspscript(ceqn_editor* editor) : ceqn_do(editor) {}
  int32_t item_count() const override { return 9; }

 protected:
  bool run_item(ceqn_do_result& result, int32_t item) override;
};
