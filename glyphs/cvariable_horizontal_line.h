#pragma once
// Single horizontal rule: fraction bars, over and under bars, matrix row lines.
#include "glyphs/cvariable_horizontal_rule.h"

class cvariable_horizontal_line final : public cvariable_horizontal_rule {
 public:
  static const cvariable_horizontal_line instance;
  // New glyph node (kind 7, subtype 23, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

 private:
  constexpr cvariable_horizontal_line() : cvariable_horizontal_rule(23, 1, true) {}
};
