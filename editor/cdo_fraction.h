#pragma once
// Template group 1: vertical, script, diagonal and slash fractions.
#include "editor/ceqn_do.h"

class cdo_fraction final : public ceqn_do {
 public:
  explicit cdo_fraction(ceqn_editor* editor) : ceqn_do(editor) {}
  int32_t item_count() const override { return 8; }

 protected:
  bool run_item(ceqn_do_result& result, int32_t item) override;
};
