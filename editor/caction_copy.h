#pragma once
// Copy: the selection in the formats the import/export options choose.
#include <cstdint>

#include "editor/copy_action.h"

class caction_copy final : public copy_action {
 public:
  static constexpr int32_t kind_code = 7;
  explicit caction_copy(ceqn_editor* editor) : copy_action(editor, kind_code) {}
  bool execute() override;
};
