#pragma once
// Angle-division sign: a stroke slanting up from the lower left with a
// horizontal foot under the content. It has no stretch_to: the angle-division
// template sets its box and value (the stroke thickness, device units).
// The variable form (subtype 56) derives from this class and draws the same.
#include <cstdint>

#include "glyphs/cvariable.h"

class cvariable_angle_division : public cvariable {
 public:
  static const cvariable_angle_division instance;
  // New glyph node (kind 7, subtype 55, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

  // The foot along the box's bottom and the slant from it up to the top edge
  // at spacing 126 ("Angle division width") from the left; a filled outline on
  // the screen, a polyline with a pen t wide in a metafile.
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;

 protected:
  constexpr explicit cvariable_angle_division(int32_t subtype) : cvariable(subtype, false) {}
  ~cvariable_angle_division() = default;

 private:
  constexpr cvariable_angle_division() : cvariable(55, false) {}
};
