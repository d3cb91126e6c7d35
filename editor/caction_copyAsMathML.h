/*
 * Declares a copy command that adds only its kind code and an execute() with fixed formats to the
 * base.
 */
#pragma once
// Copy As MathML.
#include <cstdint>

#include "editor/copy_action.h"

class caction_copyAsMathML final : public copy_action {
 public:
  static constexpr int32_t kind_code = 52;
  explicit caction_copyAsMathML(ceqn_editor* editor) : copy_action(editor, kind_code) {}
  bool execute() override;
};
