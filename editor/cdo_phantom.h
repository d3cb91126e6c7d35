/*
 * Declares a group of six items, with the insertion chosen by number in run_item.
 */
#pragma once
// Template group 16: struts.
#include "editor/ceqn_do.h"

class cdo_phantom final : public ceqn_do {
 public:
  explicit cdo_phantom(ceqn_editor* editor) : ceqn_do(editor) {}
  int32_t item_count() const override { return 6; }

 protected:
  bool run_item(ceqn_do_result& result, int32_t item) override;
};
