/*
 * Declares a copy command whose formats are fixed in execute(), so it takes no argument and keeps
 * no state.
 */
#pragma once
// Copy As AsciiMath.
#include <cstdint>

#include "editor/copy_action.h"

class caction_copyAsAsciiMath final : public copy_action {
 public:
  static constexpr int32_t kind_code = 55;
  explicit caction_copyAsAsciiMath(ceqn_editor* editor) : copy_action(editor, kind_code) {}
  bool execute() override;
};
