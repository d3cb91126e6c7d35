#pragma once
// Template group 5: roots (items 2 and 3 with the index 3 or 4) and long divisions.
#include "editor/ceqn_do.h"

class cdo_root final : public ceqn_do {
 public:
  explicit cdo_root(ceqn_editor* editor) : ceqn_do(editor) {}
  int32_t item_count() const override { return 12; }

 protected:
  bool run_item(ceqn_do_result& result, int32_t item) override;
};
