#pragma once
// Right harpoon, barb up: the upper half of a right head on a shaft along the bottom.
#include "glyphs/cvariable_arrow.h"

class cvariable_right_harpoon_up final : public cvariable_arrow {
 public:
  static const cvariable_right_harpoon_up instance;
  // New glyph node (kind 7, subtype 53, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

 private:
  constexpr cvariable_right_harpoon_up() : cvariable_arrow(53, arrow_shape::right_harpoon_up) {}
};
