/*
 * Declares a copy command with no argument: execute() fixes the formats, and the base class does
 * the copying from those flags.
 */
#pragma once
// Copy As Wolfram Alpha query text.
#include <cstdint>

#include "editor/copy_action.h"

class caction_copyAsWolframAlpha final : public copy_action {
 public:
  static constexpr int32_t kind_code = 58;
  explicit caction_copyAsWolframAlpha(ceqn_editor* editor) : copy_action(editor, kind_code) {}
  bool execute() override;
};
