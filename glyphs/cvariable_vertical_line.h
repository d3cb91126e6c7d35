#pragma once
// Single vertical bar: absolute-value fences, middle bars, matrix column lines.
#include "glyphs/cvariable_vertical_bar.h"

class cvariable_vertical_line final : public cvariable_vertical_bar {
 public:
  static const cvariable_vertical_line instance;
  // New glyph node (kind 7, subtype 22, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

 private:
  constexpr cvariable_vertical_line() : cvariable_vertical_bar(22, 1) {}
};
