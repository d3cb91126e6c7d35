#pragma once
// Template group 11: arrows over, under and through, item = 5 x form + arrow.
#include "editor/ceqn_do.h"

class cdo_overarrow final : public ceqn_do {
 public:
  explicit cdo_overarrow(ceqn_editor* editor) : ceqn_do(editor) {}
  int32_t item_count() const override { return 15; }

 protected:
  bool run_item(ceqn_do_result& result, int32_t item) override;
};
