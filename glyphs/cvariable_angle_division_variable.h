#pragma once
// The second angle-division sign (subtype 56): drawn as subtype 55, written
// with its own subtype.
#include "glyphs/cvariable_angle_division.h"

class cvariable_angle_division_variable final : public cvariable_angle_division {
 public:
  static const cvariable_angle_division_variable instance;
  // New glyph node (kind 7, subtype 56, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

 private:
  constexpr cvariable_angle_division_variable() : cvariable_angle_division(56) {}
};
