#pragma once
// Symbol group 4: negated set relations.
#include "editor/cdo_symbol_group.h"

class cdo_ncup final : public cdo_symbol_group {
 public:
  explicit cdo_ncup(ceqn_editor* editor);
  int32_t item_count() const override { return 36; }

 protected:
  // Items 32-35: a subset or superset sign with a negation stroke, one undo step.
  bool run_item(ceqn_do_result& result, int32_t item) override;
};
