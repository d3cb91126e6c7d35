#pragma once
// Template group 3: accents on the item before the caret; item 0 removes them.
#include "editor/ceqn_do.h"

class cdo_accent final : public ceqn_do {
 public:
  explicit cdo_accent(ceqn_editor* editor) : ceqn_do(editor) {}
  int32_t item_count() const override { return 24; }

 protected:
  bool run_item(ceqn_do_result& result, int32_t item) override;
};
