#pragma once
// Radical sign (subtype 0) of the square-root and n-th-root templates, the radicand to its right.
#include "glyphs/cvariable.h"

class cvariable_sqrt final : public cvariable {
 public:
  static const cvariable_sqrt instance;
  // New glyph node (kind 7, subtype 0, value 0) without an info record.
  static ceq* make_node();

  // Sizes the sign around the laid-out radicand box and moves the radicand
  // under its bar (see size_radical); the value becomes the rule thickness.
  void stretch_to(ceqn& doc, ceq* glyph, ceq* radicand) const;
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;

 private:
  cvariable_sqrt() : cvariable(0, false) {}
};
