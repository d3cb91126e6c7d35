#pragma once
// Triple vertical bar.
#include "glyphs/cvariable_vertical_bar.h"

class cvariable_vertical_triple_line final : public cvariable_vertical_bar {
 public:
  static const cvariable_vertical_triple_line instance;
  // New glyph node (kind 7, subtype 57, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

 private:
  constexpr cvariable_vertical_triple_line() : cvariable_vertical_bar(57, 3) {}
};
