#pragma once
// Double horizontal rule; the table entries 60 and 61 share this class.
#include "glyphs/cvariable_horizontal_rule.h"

class cvariable_horizontal_double_line final : public cvariable_horizontal_rule {
 public:
  static const cvariable_horizontal_double_line instance;
  // New glyph node (kind 7, subtype 25, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

 private:
  constexpr cvariable_horizontal_double_line() : cvariable_horizontal_rule(25, 2, true) {}
};
