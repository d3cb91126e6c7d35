/*
 * Lays out a dividend under a stretched bracket. The dividend is first lowered to clear the bar,
 * then the bracket is stretched to it, and both move right if the bracket reaches past x 0. The
 * node's baseline is that of the dividend's first line.
 */
#include "elements/templates/ctempl_division.h"

#include <algorithm>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "elements/celem_box.h"
#include "elements/templates/division_layout.h"
#include "glyphs/cvariable_division.h"

namespace {
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 0, template_slot_level::same},    // dividend
    {template_slot_kind::glyph, 0, template_slot_level::same},  // bracket
};
constexpr ctempl_desc k_desc{13, compound, compound, template_header::opt, k_slots};
}  // namespace

const ctempl_division ctempl_division::instance;

ctempl_division::ctempl_division() : ctempl(k_desc) {}

ceq* ctempl_division::make_node() {
  return build(13, {celem_box::make_node(0, 0), cvariable_division::make_node()}, true);
}

void ctempl_division::layout(ceqn& doc, ceq* node) const {
  using namespace division_layout;
  ceq* b = child_at(node, 0);
  ceq* v = child_at(node, 1);
  if (!b || !v) return;
  // With dd 20, a displaced ascent of 14, a point of 1 and th 1 the dividend moves down by 7; an
  // ascent of 25 would give -5, so the point wins and it moves by 2.
  const auto dd = static_cast<int32_t>(dev(doc, 5, point_size(doc, b)));  // denominator depth
  const int32_t th = rule_thickness(doc, node, v);
  const int32_t lead = set_lead(doc, node, true, doc.get_node_face_flags(v) & myfont::face_bold);

  // The dividend's baseline lies dd below the bar when its ascent is E, and
  // its top at least a point below the bar.
  move(b, 0, std::max(dd - displaced_ascent(doc, node), division_layout::one_point(doc)) + th);
  cvariable_division::instance.stretch_to(doc, v, b, 0, lead);
  if (v->box.left < 0) {
    const int32_t dx = -v->box.left;
    move(b, dx, 0);
    move(v, dx, 0);
  }
  // Read after the moves, so the baseline includes the dividend's final position.
  finish(node, b, first_line_baseline(b));
}
