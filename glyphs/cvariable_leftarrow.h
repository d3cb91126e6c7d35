#pragma once
// Left-pointing arrow: the left arrowhead and a shaft to the right edge.
#include "glyphs/cvariable_arrow.h"

class cvariable_leftarrow final : public cvariable_arrow {
 public:
  static const cvariable_leftarrow instance;
  // New glyph node (kind 7, subtype 29, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

 private:
  constexpr cvariable_leftarrow() : cvariable_arrow(29, arrow_shape::left) {}
};
