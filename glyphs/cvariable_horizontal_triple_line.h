#pragma once
// Triple horizontal rule.
#include "glyphs/cvariable_horizontal_rule.h"

class cvariable_horizontal_triple_line final : public cvariable_horizontal_rule {
 public:
  static const cvariable_horizontal_triple_line instance;
  // New glyph node (kind 7, subtype 58, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

 private:
  constexpr cvariable_horizontal_triple_line() : cvariable_horizontal_rule(58, 3, true) {}
};
