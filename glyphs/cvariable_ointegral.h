#pragma once
// Contour integral (subtype 2): the integral signs with a circle around them.
#include "glyphs/cvariable_integral.h"

class cvariable_ointegral final : public cvariable_integral {
 public:
  static const cvariable_ointegral instance;
  // New glyph node (kind 7, subtype 2, value = count) with a new cinfo_stretch.
  static ceq* make_node(int32_t count);
  // The signs, then an outlined ellipse in ring_rect: a hairline on the
  // screen, as thick as the fraction bar (spacing 7) in a metafile.
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;

 private:
  cvariable_ointegral() : cvariable_integral(2) {}
};
