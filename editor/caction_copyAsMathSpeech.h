/*
 * Declares a copy command that differs from its siblings in its kind code and in the flags
 * execute() passes on.
 */
#pragma once
// Copy As Speech Text.
#include <cstdint>

#include "editor/copy_action.h"

class caction_copyAsMathSpeech final : public copy_action {
 public:
  static constexpr int32_t kind_code = 57;
  explicit caction_copyAsMathSpeech(ceqn_editor* editor) : copy_action(editor, kind_code) {}
  bool execute() override;
};
