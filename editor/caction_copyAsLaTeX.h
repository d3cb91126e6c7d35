#pragma once
// Copy As LaTeX, AMS LaTeX, MediaWiki, Zoho and Edmodo.
#include <cstdint>

#include "editor/copy_action.h"

class caction_copyAsLaTeX final : public copy_action {
 public:
  static constexpr int32_t kind_code = 51;
  explicit caction_copyAsLaTeX(ceqn_editor* editor) : copy_action(editor, kind_code) {}
  // Copies with the flavour; execute() answers false.
  bool do_action(int32_t flavour);
};
