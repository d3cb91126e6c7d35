#pragma once
// Right harpoon, barb down: the lower half of a right head on a shaft along the top.
#include "glyphs/cvariable_arrow.h"

class cvariable_right_harpoon_down final : public cvariable_arrow {
 public:
  static const cvariable_right_harpoon_down instance;
  // New glyph node (kind 7, subtype 54, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

 private:
  constexpr cvariable_right_harpoon_down() : cvariable_arrow(54, arrow_shape::right_harpoon_down) {}
};
