#pragma once
// Copy As Plain TeX, or its Google Docs form.
#include <cstdint>

#include "editor/copy_action.h"

class caction_copyAsTeX final : public copy_action {
 public:
  static constexpr int32_t kind_code = 42;
  explicit caction_copyAsTeX(ceqn_editor* editor) : copy_action(editor, kind_code) {}
  // Copies with the flavour; execute() answers false.
  bool do_action(int32_t flavour);
};
