#pragma once
// Symbol group: calligraphic capitals A to Z (style 34).
#include "editor/cdo_letter_group.h"

class cdo_mathcal final : public cdo_letter_group {
 public:
  explicit cdo_mathcal(ceqn_editor* editor) : cdo_letter_group(editor, 34) {}
};
