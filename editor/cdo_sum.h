#pragma once
// Template group 7: the sum with its limit forms, and the sum sign alone (item 5).
#include <cstdint>

#include "editor/ceqn_do.h"

class cdo_sum final : public ceqn_do {
 public:
  explicit cdo_sum(ceqn_editor* editor) : ceqn_do(editor) {}
  int32_t item_count() const override { return 6; }

  // The five operator forms: 0 none, 1 under, 2 under and over, 3 sub,
  // 4 sub and super; each operator drawn once.
  static constexpr int32_t form_count = 5;
  static bool insert_operator(ceqn_editor& editor, ceqn_do_result& result, int32_t form, int32_t symbol);

 protected:
  bool run_item(ceqn_do_result& result, int32_t item) override;
};
