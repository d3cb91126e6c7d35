/*
 * Stacks a quotient, a bar and a dividend from top to bottom. The bar's height comes from the
 * quotient, the dividend's from the bar, and the bracket is stretched only once the dividend is in
 * place. The bracket is then widened for a longer quotient, and the whole group moves right if it
 * starts left of x 0.
 */
#include "elements/templates/ctempl_division_quotient.h"

#include <algorithm>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "elements/celem_box.h"
#include "elements/templates/division_layout.h"
#include "glyphs/cvariable_division.h"

namespace {
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 0, template_slot_level::same},    // dividend
    {template_slot_kind::box, 0, template_slot_level::same},    // quotient
    {template_slot_kind::glyph, 0, template_slot_level::same},  // bracket
};
constexpr ctempl_desc k_desc{14, compound, compound, template_header::opt, k_slots};
}  // namespace

const ctempl_division_quotient ctempl_division_quotient::instance;

ctempl_division_quotient::ctempl_division_quotient() : ctempl(k_desc) {}

ceq* ctempl_division_quotient::make_node() {
  return build(14,
               {celem_box::make_node(0, 0), celem_box::make_node(0, 0),
                cvariable_division::make_node()},
               true);
}

void ctempl_division_quotient::layout(ceqn& doc, ceq* node) const {
  using namespace division_layout;
  ceq* b = child_at(node, 0);
  ceq* q = child_at(node, 1);
  ceq* v = child_at(node, 2);
  if (!b || !q || !v) return;
  const int32_t th = rule_thickness(doc, node, v);
  const float p1 = point_size(doc, b);
  const auto dd = static_cast<int32_t>(dev(doc, 5, p1));  // denominator depth
  const auto nh = static_cast<int32_t>(dev(doc, 4, p1));  // numerator height
  const int32_t pt1 = division_layout::one_point(doc);
  const int32_t lead = set_lead(doc, node, false, doc.get_node_face_flags(v) & myfont::face_bold);

  // Has to come before the stretching, which takes the dividend at its final horizontal place
  // relative to the quotient.
  align_right(b, q);
  // The bar lies nh below the quotient's (last line's) baseline and at least
  // a point below its ink.
  const int32_t ybar = std::max(last_line_baseline(q) + nh, q->extent.bottom + pt1);
  // For a quotient baseline at 30, nh 8, ink bottom 35 and a point of 1, ybar is 38; with dd 20, a
  // displaced ascent of 14 and th 1 the dividend then moves down by 45.
  move(b, 0, ybar + std::max(dd - displaced_ascent(doc, node), pt1) + th);
  cvariable_division::instance.stretch_to(doc, v, b, ybar, lead);
  // A wider quotient extends the bar over it to the left.
  if (q->box.width() > b->box.width()) v->box.left -= q->box.width() - b->box.width();
  // Renewed because the widening above changes the box's width; the shift below leaves the size
  // alone.
  v->extent = myrect(0, 0, v->box.width(), v->box.height());
  if (v->box.left < 0) {
    // One shift for all three children keeps the right edges aligned and the bar over the
    // quotient.
    const int32_t dx = -v->box.left;
    move(q, dx, 0);
    move(b, dx, 0);
    move(v, dx, 0);
  }
  finish(node, b, first_line_baseline(b));
}
