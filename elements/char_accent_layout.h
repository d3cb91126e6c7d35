#pragma once
// Places a measured character's accents: upper accents stacked over the ink,
// primes before and after it, overstrike glyphs and rules across it. The
// character's box grows to hold them and starts at (0, 0) again afterwards.
#include <cstdint>

class ceq;
class ceqn;

class char_accent_layout {
 public:
  // `size_pt`: the font size of the character's level, points.
  static void place(ceqn& doc, ceq* character, float size_pt);
};
