#pragma once
// Left angle bracket (subtype 9): no font glyph, a wedge drawn with a pen and
// a brush, as tall as the fence rules make it and a quarter of the size wide
// (a seventh of the content's ink height when that is more). Lengths in
// device units.
#include "glyphs/cvariable.h"

class cvariable_langle final : public cvariable {
 public:
  static const cvariable_langle instance;
  // New glyph node (kind 7, subtype 9, value 0) without an info record.
  static ceq* make_node();

  // Sizes the wedge beside its fence template's content: box (0, 0, width,
  // height), extent = box, baseline, and in modes 2 and 4 the content's
  // baseline. Nothing when the glyph, its parent or the content is missing.
  void stretch_to(ceqn& doc, ceq* glyph, ceq* content) const;
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;

  // The wedge of either bracket in the node's box: pointing left (`left`) or
  // right; a band `value` units wide (at least 1) on the screen, a polyline
  // with a pen of that width in a metafile.
  static void draw_wedge(vq::platform::dc& dc, ceqn_editor& doc, const ceq* node, bool left);

 private:
  cvariable_langle() : cvariable(9, false) {}
};
