#pragma once
// Backslash of the negation template.
// It has no stretch_to: the template that holds it sets its box and its
// value (the stroke thickness, device units).
#include "glyphs/cvariable.h"

class cvariable_backslash final : public cvariable {
 public:
  static const cvariable_backslash instance;
  // New glyph node (kind 7, subtype 36, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

  // A band t wide from the box's top left to its bottom right (a line with a pen t wide in a metafile).
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;

 private:
  constexpr cvariable_backslash() : cvariable(36, false) {}
};
