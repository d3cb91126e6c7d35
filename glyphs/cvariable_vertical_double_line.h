#pragma once
// Double vertical bar: norm fences.
#include "glyphs/cvariable_vertical_bar.h"

class cvariable_vertical_double_line final : public cvariable_vertical_bar {
 public:
  static const cvariable_vertical_double_line instance;
  // New glyph node (kind 7, subtype 24, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

 private:
  constexpr cvariable_vertical_double_line() : cvariable_vertical_bar(24, 2) {}
};
