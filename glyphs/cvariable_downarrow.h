#pragma once
// Downward arrow (glyph subtype 27). It is read from the native text, kept
// in the tree and written back unchanged; it is never sized and draws nothing.
#include "glyphs/cvariable.h"

class cvariable_downarrow final : public cvariable {
 public:
  static const cvariable_downarrow instance;
  // New glyph node (kind 7, subtype 27, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

 private:
  constexpr cvariable_downarrow() : cvariable(27, false) {}
};
