#pragma once
// Right angle bracket (subtype 10): sized exactly as the left one, drawn as
// its mirror image.
#include "glyphs/cvariable.h"

class cvariable_rangle final : public cvariable {
 public:
  static const cvariable_rangle instance;
  // New glyph node (kind 7, subtype 10, value 0) without an info record.
  static ceq* make_node();

  // Forwards to cvariable_langle::stretch_to (nothing without glyph or content).
  void stretch_to(ceqn& doc, ceq* glyph, ceq* content) const;
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;

 private:
  cvariable_rangle() : cvariable(10, false) {}
};
