#pragma once
// Paired arrows and harpoons: a right-pointing stroke above a left-pointing
// one, each long (the glyph's whole width) or short (giving up one scaled
// head width at its head end and one and a half at its tail end). Built
// from the document's arrowhead outlines at the right outline's scale, as
// the single arrows. Value 0, no info record.
#include <cstdint>

#include "glyphs/cvariable.h"

struct arrow_pair_desc {
  int32_t subtype;
  bool upper_long;  // right-pointing stroke spans the width
  bool lower_long;  // left-pointing stroke spans the width
  bool harpoons;    // half heads: barb up above, barb down below
};

class cvariable_arrow_pair : public cvariable {
 public:
  // Box (0, 0, w, h), extent = box, baseline at half the height rounded down.
  // Arrows: h = 2 x head height, w = the larger of `length` (at least 1) and
  // the head width, both truncated; harpoons: h = 1.5 x head height and w =
  // the largest of `length`, 1 and the head width, rounded; h at least 1. A
  // negative length counts as 0. Nothing for a null node, a node of another
  // kind or subtype, or a node without a parent.
  void stretch_to(ceqn& doc, ceq* glyph, int32_t length) const;
  // The two strokes as two figures, the upper first.
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;

  const arrow_pair_desc& desc() const { return desc_; }

 protected:
  constexpr explicit cvariable_arrow_pair(const arrow_pair_desc& d)
      : cvariable(d.subtype, false), desc_(d) {}
  ~cvariable_arrow_pair() = default;

 private:
  arrow_pair_desc desc_;
};
