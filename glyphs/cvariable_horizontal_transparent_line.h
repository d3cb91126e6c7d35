#pragma once
// A rule that takes the room of a single rule and is not drawn.
#include "glyphs/cvariable_horizontal_rule.h"

class cvariable_horizontal_transparent_line final : public cvariable_horizontal_rule {
 public:
  static const cvariable_horizontal_transparent_line instance;
  // New glyph node (kind 7, subtype 59, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

 private:
  constexpr cvariable_horizontal_transparent_line() : cvariable_horizontal_rule(59, 1, false) {}
};
