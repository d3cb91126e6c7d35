#pragma once
// Template group 6: integrals, item = 5 x block + form; stretchy signs while Shift is down.
#include "editor/ceqn_do.h"

class cdo_integral final : public ceqn_do {
 public:
  explicit cdo_integral(ceqn_editor* editor) : ceqn_do(editor) {}
  int32_t item_count() const override { return 40; }

 protected:
  bool run_item(ceqn_do_result& result, int32_t item) override;
};
