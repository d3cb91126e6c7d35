#pragma once
// Long-division sign of the division and division-with-quotient templates:
// the bar lies over the dividend.
#include <cstdint>

#include "glyphs/cvariable_long_division.h"

class cvariable_division final : public cvariable_long_division {
 public:
  static const cvariable_division instance;
  // New glyph node (kind 7, subtype 32, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

  // Sizes the sign around the dividend (its first line for a multi-line
  // dividend) with its bar's top at `top`, `lead` extra units on the left:
  // box left = dividend left - gap - lead - 1 pt (may be left of 0), bar and
  // gaps of spacing 6 on both sides; extent (0, 0, width, height); value =
  // the bar thickness. The dividend is not moved. Nothing without glyph,
  // dividend or the glyph's parent.
  void stretch_to(ceqn& doc, ceq* glyph, ceq* dividend, int32_t top, int32_t lead) const;

 private:
  constexpr cvariable_division() : cvariable_long_division(32, false) {}
};
