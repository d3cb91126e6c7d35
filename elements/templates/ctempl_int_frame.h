#pragma once
// Shared base of the integral templates (subtypes 30 to 34): operand box,
// limit boxes, then the sign, either a fixed integral element (kind 10, the
// integral symbol size) or a stretchy integral glyph (kind 7) sized to the
// operand. The layout runs the common steps around each class's own
// placement: size the sign, centre the operand and pair the baselines,
// place (the class), raise the sign by integral_vertical_shift, finish with
// the operand's baseline. Device units (points x zoom / 100).
#include <cstdint>

#include "elements/templates/ctempl_with_operand.h"

// Spacing parameters of the integral layouts in device units, cut toward zero.
struct int_gaps {
  int32_t min_gap = 0;        // 12 limit_min_gap, full size
  int32_t over_height = 0;    // 30 operator_over_height, full size
  int32_t under_depth = 0;    // 31 operator_under_depth, full size
  int32_t inline_max = 0;     // 92 operator_inline_max_height, template size
  int32_t subbox_shift = 0;   // 113 integral_subbox_shift, template size
  int32_t gap = 0;            // 119 integral_gap, template size
  int32_t raise = 0;          // 129 integral_vertical_shift, template size
  int32_t p1 = 0;             // one point

  static int_gaps of(const ceqn& doc, const ceq* node);
  // The operand may stay next to the sign, between the limits: with
  // inline_max 0 always (then only the overlap tests decide), with a
  // positive one when the operand's ink is lower than it, never with a
  // negative one.
  bool operand_may_stay(const ceq* operand) const;
};

class ctempl_int_frame : public ctempl_with_operand {
 public:
  void layout(ceqn& doc, ceq* node) const final;

  // The sign of the factory: with `stretchy` 1 a glyph (plain, contour,
  // clockwise or counter-clockwise contour for kinds 0..3) whose value is
  // `count`; otherwise an integral element of that kind and count. Other
  // kinds make a plain sign. Null when memory runs out.
  static ceq* make_sign(int32_t stretchy, int32_t integral_kind, int32_t count);

  // Where the signs' tail ends: a glyph's box right; an element's box left +
  // count x advance - left bearing (one glyph for a double or triple sign).
  static int32_t tail_x(const ceqn& doc, const ceq* sign);
  // How far a lower limit beside the sign is tucked under the tail: 0 pt for
  // integral design 1, 2 pt for design 3, 1 pt otherwise (device units).
  static int32_t tuck(const ceqn& doc);
  // Lower limit beside the sign (31, 32): vertical as a limit beside a large
  // operator, then right of the tail by the tuck and integral_subbox_shift,
  // never starting left of the sign.
  static void place_side_lower(ceqn& doc, const int_gaps& g, ceq* sign, ceq* lower);
  // Horizontal shift that centres a limit below (upper false) or above
  // (upper true) the sign: in designs 1 and 3 on its middle, moved left
  // (lower) or right (upper) by half the ink past its advance; on the box
  // otherwise.
  static int32_t slant_shift(const ceqn& doc, const ceq* sign, const ceq* limit, bool upper);

 protected:
  explicit ctempl_int_frame(const ctempl_desc& desc) : ctempl_with_operand(desc) {}
  ~ctempl_int_frame() = default;

  // The class's own placement of the limits and the operand; the operand
  // and the sign arrive with their baselines paired.
  virtual void place(ceqn& doc, ceq* node, const int_gaps& g, ceq* operand, ceq* sign) const = 0;
};
