#pragma once
// Slash of the diagonal, script-diagonal and slash fractions and of the negation template.
// It has no stretch_to: the template that holds it sets its box and its
// value (the stroke thickness, device units).
#include "glyphs/cvariable.h"

class cvariable_slash final : public cvariable {
 public:
  static const cvariable_slash instance;
  // New glyph node (kind 7, subtype 21, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

  // A band t wide from the box's top right to its bottom left (a line with a pen t wide in a metafile).
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;

 private:
  constexpr cvariable_slash() : cvariable(21, false) {}
};
