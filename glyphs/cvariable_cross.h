#pragma once
// Cross-out glyph of the negation template: a slash and a backslash across
// its box, in its colour and as thick as its value (device units).
#include "glyphs/cvariable.h"

class cvariable_cross final : public cvariable {
 public:
  static const cvariable_cross instance;
  // New glyph node (kind 7, subtype 37, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;

 private:
  constexpr cvariable_cross() : cvariable(37, false) {}
};
