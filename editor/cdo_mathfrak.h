#pragma once
// Symbol group: fraktur capitals A to Z (style 35).
#include "editor/cdo_letter_group.h"

class cdo_mathfrak final : public cdo_letter_group {
 public:
  explicit cdo_mathfrak(ceqn_editor* editor) : cdo_letter_group(editor, 35) {}
};
