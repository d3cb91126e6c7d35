#pragma once
// The long-division signs: a bar over (or, right to left, under) the
// dividend joined on the left by a bracket shaped like a right parenthesis
// (the "\rparen" character stretched into the sign's box). The bar is the
// node's value thick (device units), set by the sizing.
#include <cstdint>

#include "glyphs/cvariable.h"

class myfont;
class myrect;

class cvariable_long_division : public cvariable {
 public:
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;
  // Where the bracket is drawn (the node's box coordinates) and its font: as
  // wide as the bracket's ink less one unit, reaching into the bar.
  myrect bracket_rect(const ceqn& doc, const ceq* node, myfont& font) const;

 protected:
  constexpr cvariable_long_division(int32_t subtype, bool bar_at_bottom)
      : cvariable(subtype, false), bar_at_bottom_(bar_at_bottom) {}
  ~cvariable_long_division() = default;

  // Bar thickness at the point size: spacing 7 truncated, times 1 + spacing
  // 99 / 100 (raw number) when the glyph is bold, rounded, 1 when below 2.
  static int32_t bar_thickness_at(const ceqn& doc, const ceq* glyph, float size_pt);

 private:
  bool bar_at_bottom_;
};
