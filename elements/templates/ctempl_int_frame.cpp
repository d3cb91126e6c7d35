#include "elements/templates/ctempl_int_frame.h"

#include <algorithm>

#include "core/layout/node_info.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_largeop.h"
#include "core/tables/spacing_index.h"
#include "elements/celem_integral.h"
#include "elements/largeop_native.h"
#include "elements/templates/op_layout.h"
#include "glyphs/cvariable_integral.h"
#include "glyphs/cvariable_oint_arrow_l.h"
#include "glyphs/cvariable_oint_arrow_r.h"
#include "glyphs/cvariable_ointegral.h"
#include "glyphs/glyph_value.h"

int_gaps int_gaps::of(const ceqn& doc, const ceq* node) {
  const float full = op_layout::level_size(doc, 0);
  const float own = ctempl::point_size(doc, node);
  int_gaps g;
  g.min_gap = op_layout::gap(doc, limit_min_gap, full);
  g.over_height = op_layout::gap(doc, operator_over_height, full);
  g.under_depth = op_layout::gap(doc, operator_under_depth, full);
  g.inline_max = op_layout::gap(doc, operator_inline_max_height, own);
  g.subbox_shift = op_layout::gap(doc, integral_subbox_shift, own);
  g.gap = op_layout::gap(doc, integral_gap, own);
  g.raise = op_layout::gap(doc, integral_vertical_shift, own);
  g.p1 = op_layout::p1(doc);
  return g;
}

bool int_gaps::operand_may_stay(const ceq* operand) const {
  return inline_max == 0 || (inline_max > 0 && operand->extent.height() < inline_max);
}

ceq* ctempl_int_frame::make_sign(int32_t stretchy, int32_t integral_kind, int32_t count) {
  if (integral_kind < 0 || integral_kind > 3) integral_kind = 0;
  if (stretchy != 1) return celem_integral::make_node(integral_kind, count);
  switch (integral_kind) {
    case 1: return cvariable_ointegral::make_node(count);
    case 2: return cvariable_oint_arrow_r::make_node(count);
    case 3: return cvariable_oint_arrow_l::make_node(count);
    default: return cvariable_integral::make_node(count);
  }
}

int32_t ctempl_int_frame::tail_x(const ceqn& doc, const ceq* sign) {
  if (sign->kind != ceq_kind_integral) return sign->box.right;
  return sign->box.left + celem_integral::signs_of(doc, sign).count * sign->font.advance - sign->font.bearing;
}

int32_t ctempl_int_frame::tuck(const ceqn& doc) {
  const float pt = doc.integral_variant == 1 ? 0.0f : doc.integral_variant == 3 ? 2.0f : 1.0f;
  return static_cast<int32_t>(doc.to_device(pt));
}

void ctempl_int_frame::place_side_lower(ceqn& doc, const int_gaps& g, ceq* sign, ceq* lower) {
  // Baseline one point below the sign's ink, top at least one point below
  // its middle.
  op_layout::hang_lower(doc, sign, op_layout::ink_bottom(sign), lower);
  // integral_subbox_shift is negative by default: it pulls the limit under the tail.
  move(lower, tail_x(doc, sign) + tuck(doc) + g.subbox_shift, 0);
  if (lower->box.left < sign->box.left) move(lower, sign->box.left - lower->box.left, 0);
}

int32_t ctempl_int_frame::slant_shift(const ceqn& doc, const ceq* sign, const ceq* limit, bool upper) {
  const int32_t w = op_layout::width(sign);
  const int32_t half_limit = op_layout::width(limit) / 2;
  if (doc.integral_variant != 1 && doc.integral_variant != 3) return (w - op_layout::width(limit)) / 2;
  // Slanted designs: the limits stand on the sign's middle, moved apart by
  // half of the ink that reaches past the sign's advance (its slant), the
  // lower one left and the upper one right, as TeX sets them. (Taking the
  // advance alone put an upright sign's limits at its corners.)
  const int32_t ink_right = sign->font.bearing + sign->font.ink.width();
  const int32_t slant = std::max(0, ink_right - sign->font.advance);
  return (upper ? w + slant : w - slant) / 2 - half_limit;
}

void ctempl_int_frame::layout(ceqn& doc, ceq* node) const {
  ceq* operand = child_at(node, 0);
  // Every slot must be there (a read or built template always has them).
  if (count_siblings(operand) != static_cast<int32_t>(desc().slots.size())) return;
  ceq* sign = last_sibling(operand);
  // A stretchy sign grows with the operand; a glyph of another kind keeps
  // the box it has.
  if (is_integral_glyph(sign)) cvariable_integral::instance.stretch_to(doc, sign, operand);
  const int_gaps g = int_gaps::of(doc, node);
  begin(doc, node, operand, sign);
  place(doc, node, g, operand, sign);
  // The limits and the operand keep the places found from the sign's
  // earlier position; the template box is not enlarged upwards.
  move(sign, 0, -g.raise);
  op_layout::finish_from_operand(node, operand);
}
