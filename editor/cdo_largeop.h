#pragma once
// Template group 8: large operators, item = 5 x operator + form.
#include "editor/ceqn_do.h"

class cdo_largeop final : public ceqn_do {
 public:
  explicit cdo_largeop(ceqn_editor* editor) : ceqn_do(editor) {}
  int32_t item_count() const override { return 40; }

 protected:
  bool run_item(ceqn_do_result& result, int32_t item) override;
};
