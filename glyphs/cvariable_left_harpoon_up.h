#pragma once
// Left harpoon, barb up: the upper half of a left head on a shaft along the bottom.
#include "glyphs/cvariable_arrow.h"

class cvariable_left_harpoon_up final : public cvariable_arrow {
 public:
  static const cvariable_left_harpoon_up instance;
  // New glyph node (kind 7, subtype 51, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

 private:
  constexpr cvariable_left_harpoon_up() : cvariable_arrow(51, arrow_shape::left_harpoon_up) {}
};
