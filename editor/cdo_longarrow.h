#pragma once
// Template group 12: long arrows with text, item = 9 x set + 3 x form + arrow.
#include "editor/ceqn_do.h"

class cdo_longarrow final : public ceqn_do {
 public:
  explicit cdo_longarrow(ceqn_editor* editor) : ceqn_do(editor) {}
  int32_t item_count() const override { return 27; }

 protected:
  bool run_item(ceqn_do_result& result, int32_t item) override;
};
