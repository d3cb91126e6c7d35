#pragma once
// Up-and-down arrow (glyph subtype 28). It is read from the native text, kept
// in the tree and written back unchanged; it is never sized and draws nothing.
#include "glyphs/cvariable.h"

class cvariable_updownarrow final : public cvariable {
 public:
  static const cvariable_updownarrow instance;
  // New glyph node (kind 7, subtype 28, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

 private:
  constexpr cvariable_updownarrow() : cvariable(28, false) {}
};
