#pragma once
// The single horizontal arrows and harpoons of the arrow templates. Their
// heads are the document's arrowhead outlines scaled to the size level of
// the template that holds the glyph, joined to a straight shaft; the figure
// is filled and outlined in the glyph's colour. Value 0, no info record.
#include <cstdint>

#include "glyphs/cvariable.h"

enum class arrow_shape : uint8_t {
  left,                // head at the left end
  right,               // head at the right end
  both,                // a head at each end
  left_harpoon_up,     // upper half of a left head, shaft along the bottom
  left_harpoon_down,   // lower half of a left head, shaft along the top
  right_harpoon_up,
  right_harpoon_down,
};

class cvariable_arrow : public cvariable {
 public:
  // Box (0, 0, w, h), extent = box, baseline at half the height: w is the
  // largest of `length` (a negative length counts as 0), 1 and the scaled
  // head width (both heads for the double arrow); h the scaled head height
  // (half of it for the harpoons), at least 1. Nothing for a null node, a
  // node of another kind or subtype, or a node without a parent.
  void stretch_to(ceqn& doc, ceq* glyph, int32_t length) const;
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;

  arrow_shape shape() const { return shape_; }

 protected:
  constexpr cvariable_arrow(int32_t subtype, arrow_shape shape)
      : cvariable(subtype, false), shape_(shape) {}
  ~cvariable_arrow() = default;

 private:
  arrow_shape shape_;
};
