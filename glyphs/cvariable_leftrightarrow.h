#pragma once
// Double-headed arrow: both arrowheads joined by a shaft.
#include "glyphs/cvariable_arrow.h"

class cvariable_leftrightarrow final : public cvariable_arrow {
 public:
  static const cvariable_leftrightarrow instance;
  // New glyph node (kind 7, subtype 31, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

 private:
  constexpr cvariable_leftrightarrow() : cvariable_arrow(31, arrow_shape::both) {}
};
