#pragma once
// Upward arrow (glyph subtype 26). It is read from the native text, kept
// in the tree and written back unchanged; it is never sized and draws nothing.
#include "glyphs/cvariable.h"

class cvariable_uparrow final : public cvariable {
 public:
  static const cvariable_uparrow instance;
  // New glyph node (kind 7, subtype 26, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

 private:
  constexpr cvariable_uparrow() : cvariable(26, false) {}
};
