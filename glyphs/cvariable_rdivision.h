#pragma once
// Long-division sign of the right-to-left division templates: the bar lies
// under the dividend.
#include <cstdint>

#include "glyphs/cvariable_long_division.h"

class cvariable_rdivision final : public cvariable_long_division {
 public:
  static const cvariable_rdivision instance;
  // New glyph node (kind 7, subtype 35, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

  // Sizes the sign beside and under the dividend: box left = dividend left -
  // 1 pt - gap (spacing 6, rounded) - lead, top = `top`, bottom = the
  // dividend's height (for a multi-line dividend `bottom`, the bottom of its
  // last line) + 1 pt + the bar thickness; extent (0, 0, width, height);
  // value = the bar thickness. The dividend is not moved. Nothing without
  // glyph, dividend or the glyph's parent.
  void stretch_to(ceqn& doc, ceq* glyph, ceq* dividend, int32_t top, int32_t bottom,
                  int32_t lead) const;

 private:
  constexpr cvariable_rdivision() : cvariable_long_division(35, true) {}
};
