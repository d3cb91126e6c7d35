/*
 * A command group with a single item, whose run_item override delegates the insertion to the
 * alignment element.
 */
#pragma once
// Template group 17: the alignment mark.
#include "editor/ceqn_do.h"

class cdo_align final : public ceqn_do {
 public:
  explicit cdo_align(ceqn_editor* editor) : ceqn_do(editor) {}
  int32_t item_count() const override { return 1; }

 protected:
  bool run_item(ceqn_do_result& result, int32_t item) override;
};
