#pragma once
// Symbol group: blackboard-bold capitals A to Z (style 33).
#include "editor/cdo_letter_group.h"

class cdo_mathbb final : public cdo_letter_group {
 public:
  explicit cdo_mathbb(ceqn_editor* editor) : cdo_letter_group(editor, 33) {}
};
