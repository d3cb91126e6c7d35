#pragma once
// Right-pointing arrow: the right arrowhead and a shaft to the left edge.
#include "glyphs/cvariable_arrow.h"

class cvariable_rightarrow final : public cvariable_arrow {
 public:
  static const cvariable_rightarrow instance;
  // New glyph node (kind 7, subtype 30, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

 private:
  constexpr cvariable_rightarrow() : cvariable_arrow(30, arrow_shape::right) {}
};
