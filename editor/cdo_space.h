#pragma once
// Template group 15: spaces of 35 widths, a spaced hyphen, dashes, and the Define Shape page (item 41).
#include "editor/ceqn_do.h"

class cdo_space final : public ceqn_do {
 public:
  explicit cdo_space(ceqn_editor* editor) : ceqn_do(editor) {}
  int32_t item_count() const override { return 42; }

 protected:
  bool run_item(ceqn_do_result& result, int32_t item) override;
};
