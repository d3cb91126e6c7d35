#pragma once
// Mirrored radical sign (subtype 62) of the right-to-left root templates: the sign at the right end, the bar running left from it.
#include "glyphs/cvariable.h"

class cvariable_rsqrt final : public cvariable {
 public:
  static const cvariable_rsqrt instance;
  // New glyph node (kind 7, subtype 62, value 0) without an info record.
  static ceq* make_node();

  // Sizes the sign around the laid-out radicand box and moves the radicand
  // under its bar (see size_radical); the value becomes the rule thickness.
  void stretch_to(ceqn& doc, ceq* glyph, ceq* radicand) const;
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;

 private:
  cvariable_rsqrt() : cvariable(62, false) {}
};
