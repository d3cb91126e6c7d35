/*
 * Sets a content box inside an angle-shaped bracket. The layout sizes the bracket from the content
 * and the spacing parameters, shifts the content right to clear the angle, then moves the bracket
 * vertically to bring its bottom line under the content's last line. The line thickness is settled
 * first because it enters both the bracket's height and that move.
 */
#include "elements/templates/ctempl_angle_division.h"

#include <algorithm>

#include "core/layout/node_measures.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/services/layout_numbers.h"
#include "elements/celem_box.h"
#include "elements/templates/division_layout.h"
#include "glyphs/cvariable_angle_division.h"
#include "glyphs/cvariable_angle_division_variable.h"
#include "glyphs/glyph_value.h"

namespace {
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 0, template_slot_level::same},    // content
    {template_slot_kind::glyph, 0, template_slot_level::same},  // bracket
};
constexpr ctempl_desc k_desc{60, compound, compound, template_header::opt, k_slots};
constexpr int32_t k_variable_bracket = 56;
}  // namespace

const ctempl_angle_division ctempl_angle_division::instance;

ctempl_angle_division::ctempl_angle_division() : ctempl(k_desc) {}

ceq* ctempl_angle_division::make_node(int32_t glyph_code) {
  ceq* bracket = glyph_code == k_variable_bracket ? cvariable_angle_division_variable::make_node()
                                                  : cvariable_angle_division::make_node();
  return build(60, {celem_box::make_node(0, 0), bracket}, true);
}

void ctempl_angle_division::layout(ceqn& doc, ceq* node) const {
  ceq* b = child_at(node, 0);
  ceq* v = child_at(node, 1);
  if (!b || !v) return;
  const float pt = point_size(doc, node);
  const int32_t th = at_least_one(context_bar_thickness(doc, node, pt, v));
  set_glyph_stroke(v, th);
  v->level = b->level;
  // Truncated, unlike the rounded lengths below: 7.8 gives 7 here but would give 8 there.
  const auto nh = static_cast<int32_t>(dev(doc, 4, pt));  // numerator height
  const int32_t ov = round_to_int(dev(doc, 6, pt));       // bar overhang
  const int32_t aw = round_to_int(dev(doc, 126, pt));     // angle width
  int32_t ah = round_to_int(dev(doc, 127, pt));           // angle height
  division_layout::set_lead(doc, node, false, 0);

  // Only the variable bracket grows to the content's ink height. The fixed one keeps the height
  // from the spacing parameter.
  if (v->subtype == k_variable_bracket && ah <= b->extent.height()) ah = b->extent.height();
  ceq* x = last_line(b);
  v->box = myrect(0, 0, b->box.width() + aw + 2 * ov, ah + nh + th);
  v->extent = v->box;
  // Leaves `ov` free at the right and `aw + ov` at the left. Content 30 wide with `aw` 10 and `ov`
  // 2 makes a bracket 44 wide and moves the content by 12.
  move(b, v->box.width() - ov - b->box.width(), 0);
  // The bracket's bottom line lies nh below the content's (last line's)
  // baseline and at least a point below its ink.
  const float below = std::max(static_cast<float>(x->box.top + nh),
                               one_point(doc) + static_cast<float>(b->extent.bottom - x->baseline));
  // Puts the bracket's bottom at baseline + `below` + `th`. With baseline 20, height 30, `th` 1
  // and `below` 5 the move is -4 and the bottom lands at 26.
  move(v, 0,
       static_cast<int32_t>(static_cast<float>(x->baseline - v->box.height() + th) + below));
  finish(node, b, division_layout::last_line_baseline(b));
}
