#pragma once
// Template group 13: matrices of fixed sizes, the Matrix dialog (items 9-11) and dotted matrices (12-14).
#include "editor/ceqn_do.h"

class cdo_matrix final : public ceqn_do {
 public:
  explicit cdo_matrix(ceqn_editor* editor) : ceqn_do(editor) {}
  int32_t item_count() const override { return 15; }

 protected:
  bool run_item(ceqn_do_result& result, int32_t item) override;
};
