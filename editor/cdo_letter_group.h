#pragma once
// Shared frame of the math-alphabet groups: item k puts the capital letter
// A + k at the cursor in the group's fixed style (items 26 and 27 answer
// false without a message).
#include <cstdint>
#include <span>

#include "editor/ceqn_do.h"

class cdo_letter_group : public ceqn_do {
 public:
  int32_t item_count() const override { return 26; }
  std::span<const int32_t> silent_items() const override;
  int32_t style() const { return style_; }

 protected:
  cdo_letter_group(ceqn_editor* editor, int32_t style) : ceqn_do(editor), style_(style) {}
  bool run_item(ceqn_do_result& result, int32_t item) override;

 private:
  int32_t style_;
};
