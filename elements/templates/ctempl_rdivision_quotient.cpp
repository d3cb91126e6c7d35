/*
 * Builds and lays out a division template whose children are a quotient, a dividend and a bracket,
 * in that order. Layout works in stages: the bracket is stretched around the dividend, widened if
 * the quotient needs more room, and then both boxes are moved vertically against the bracket's
 * final bottom edge. A last pass shifts the three children right together if the bracket has gone
 * past the left edge. The template's baseline comes from the last line of the dividend, not from
 * the quotient.
 */
#include "elements/templates/ctempl_rdivision_quotient.h"

#include <algorithm>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "elements/celem_box.h"
#include "elements/templates/division_layout.h"
#include "glyphs/cvariable_rdivision.h"
#include "glyphs/glyph_value.h"

namespace {
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 0, template_slot_level::same},    // quotient
    {template_slot_kind::box, 0, template_slot_level::same},    // dividend
    {template_slot_kind::glyph, 0, template_slot_level::same},  // bracket
};
constexpr ctempl_desc k_desc{55, compound, compound, template_header::opt, k_slots};
}  // namespace

const ctempl_rdivision_quotient ctempl_rdivision_quotient::instance;

ctempl_rdivision_quotient::ctempl_rdivision_quotient() : ctempl(k_desc) {}

ceq* ctempl_rdivision_quotient::make_node() {
  return build(55,
               {celem_box::make_node(0, 0), celem_box::make_node(0, 0),
                cvariable_rdivision::make_node()},
               true);
}

void ctempl_rdivision_quotient::layout(ceqn& doc, ceq* node) const {
  using namespace division_layout;
  ceq* q = child_at(node, 0);
  ceq* d = child_at(node, 1);
  ceq* v = child_at(node, 2);
  if (!q || !d || !v) return;
  const int32_t th = rule_thickness(doc, node, v);
  const float p2 = point_size(doc, d);
  const auto dd = static_cast<int32_t>(dev(doc, 5, p2));  // denominator depth
  const auto nh = static_cast<int32_t>(dev(doc, 4, p2));  // numerator height
  const int32_t pt1 = division_layout::one_point(doc);
  set_glyph_stroke(v, th);
  const int32_t lead = set_lead(doc, node, false, doc.get_node_face_flags(v) & myfont::face_bold);

  // Both right edges must agree before the bracket is stretched, because any extra quotient width
  // is then added on the left alone.
  align_right(q, d);
  ceq* y = last_line(d);
  if (y != d)
    cvariable_rdivision::instance.stretch_to(doc, v, d, y->box.top, y->box.bottom, lead);
  else
    cvariable_rdivision::instance.stretch_to(doc, v, d, d->box.top, 0, lead);
  // Moving the left edge alone widens the bracket: a quotient 70 wide over a dividend 50 wide
  // pushes it 20 further left, so the bar spans the quotient too.
  if (q->box.width() > d->box.width()) v->box.left -= q->box.width() - d->box.width();

  // The dividend's ink ends max(nh, 1pt) + th above the bracket's bottom,
  // where its bar runs; the quotient stands under the bar.
  const int32_t y_top = y == d ? d->box.top : y->box.top;
  // With bracket bottom 100, y_top 10, ink bottom 50, nh 8, pt1 4 and th 2, the shift is 100 - 70
  // = 30, and the ink ends at 90.
  move(d, 0, v->box.bottom - (y_top + y->extent.bottom + std::max(nh, pt1) + th));
  move(q, 0, v->box.bottom + std::max(dd - displaced_ascent(doc, node), pt1));
  // One dx for the three children keeps their relative positions and brings the bracket's left
  // edge to 0.
  if (v->box.left < 0) {
    const int32_t dx = -v->box.left;
    move(q, dx, 0);
    move(d, dx, 0);
    move(v, dx, 0);
  }
  finish(node, q, last_line_baseline(d));
}
