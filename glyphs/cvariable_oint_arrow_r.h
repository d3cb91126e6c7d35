#pragma once
// Contour integral with an clockwise arrow circle (subtype 43).
#include "glyphs/cvariable_integral.h"

class cvariable_oint_arrow_r final : public cvariable_integral {
 public:
  static const cvariable_oint_arrow_r instance;
  // New glyph node (kind 7, subtype 43, value = count) with a new cinfo_stretch.
  static ceq* make_node(int32_t count);
  // The signs, then the arrow circle glyph stretched into ring_rect, moved
  // 7 % of its width off centre against the arrow's turn.
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;

 private:
  cvariable_oint_arrow_r() : cvariable_integral(43) {}
};
