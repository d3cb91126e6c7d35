#pragma once
// Left harpoon, barb down: the lower half of a left head on a shaft along the top.
#include "glyphs/cvariable_arrow.h"

class cvariable_left_harpoon_down final : public cvariable_arrow {
 public:
  static const cvariable_left_harpoon_down instance;
  // New glyph node (kind 7, subtype 52, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

 private:
  constexpr cvariable_left_harpoon_down() : cvariable_arrow(52, arrow_shape::left_harpoon_down) {}
};
