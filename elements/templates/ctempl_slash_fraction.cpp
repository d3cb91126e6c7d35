/*
 * Builds and lays out a fraction with numerator and denominator on a common baseline and a slanted
 * stroke between them. Layout first lines up the baselines, then derives the stroke's slope from
 * the font and its position from the numerator, and finally slides both boxes sideways to follow
 * the slope. The order matters, since the stroke is computed from the numerator's right edge
 * before that box is moved.
 */
#include "elements/templates/ctempl_slash_fraction.h"

#include <algorithm>

#include "core/layout/node_measures.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "elements/celem_box.h"
#include "glyphs/cvariable_slash.h"
#include "glyphs/glyph_value.h"

namespace {
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 0, template_slot_level::same},    // numerator
    {template_slot_kind::box, 0, template_slot_level::same},    // denominator
    {template_slot_kind::glyph, 0, template_slot_level::same},  // slash
};
constexpr ctempl_desc k_desc{10, compound, compound, template_header::opt, k_slots};
}  // namespace

const ctempl_slash_fraction ctempl_slash_fraction::instance;

ctempl_slash_fraction::ctempl_slash_fraction() : ctempl(k_desc) {}

ceq* ctempl_slash_fraction::make_node() {
  return build(10,
               {celem_box::make_node(0, 0), celem_box::make_node(0, 0),
                cvariable_slash::make_node()},
               true);
}

void ctempl_slash_fraction::layout(ceqn& doc, ceq* node) const {
  ceq* nu = child_at(node, 0);
  ceq* dn = child_at(node, 1);
  ceq* slash = child_at(node, 2);
  if (!nu || !dn || !slash) return;
  const float pt = point_size(doc, node);
  const auto gs = static_cast<int32_t>(dev(doc, 9, pt));
  const int32_t th = at_least_one(context_bar_thickness(doc, node, pt, slash));
  measure_font(doc, node, 0);
  const int32_t a = node->font.ascent;
  const int32_t d = node->font.descent;

  // The box with the smaller baseline moves down: baselines 30 and 20 lower the denominator by 10.
  if (nu->baseline > dn->baseline)
    move(dn, 0, nu->baseline - dn->baseline);
  else
    move(nu, 0, dn->baseline - nu->baseline);

  // The stroke runs a / (2 (a + d)) across per unit of height and passes
  // through (x0, yb), the gap below the numerator's depth (at least the
  // font's descent).
  const int32_t h = std::max(nu->box.bottom, dn->box.bottom);
  // Ascent 30 and descent 10 give s = 30 / 80 = 0.375. A font without height gives 0, an upright
  // stroke, instead of a division by zero.
  const float s = a + d > 0 ? static_cast<float>(a) / (2.0f * static_cast<float>(a + d)) : 0.0f;
  const int32_t x0 = nu->box.right + gs;
  const int32_t yb = nu->baseline + std::max(d, nu->extent.bottom - nu->baseline) + gs;
  // With s 0.375, x0 50, yb 40, h 60 and th 2, the left edge is 50 - 7.5, cut to 42, and the right
  // edge is 50 + 15 + 2 = 67.
  slash->box = myrect(static_cast<int32_t>(static_cast<float>(x0) - static_cast<float>(h - yb) * s),
                      0,
                      static_cast<int32_t>(static_cast<float>(x0) + static_cast<float>(yb) * s +
                                           static_cast<float>(th)),
                      h);

  // The numerator's lower right corner and the denominator's upper left
  // corner keep the gap to the stroke.
  move(nu, static_cast<int32_t>(static_cast<float>(yb - nu->box.bottom) * s), 0);
  // Continuing with gs 3 and a denominator top of 0, the shift is 55 + 15 = 70. A lower top gives
  // a smaller shift, because the stroke leans left as it descends.
  move(dn, static_cast<int32_t>(static_cast<float>(x0 + th + gs) +
                                static_cast<float>(yb - dn->box.top) * s),
       0);
  slash->extent = myrect(0, 0, slash->box.width(), slash->box.height());
  set_glyph_stroke(slash, th);

  // Either the stroke's foot or the numerator may lie furthest left; subtracting the smaller edge
  // from all three puts it at 0.
  const int32_t m = std::min(slash->box.left, nu->box.left);
  move(nu, -m, 0);
  move(dn, -m, 0);
  move(slash, -m, 0);

  // The node's box must cover the moved children before centering reads its top and bottom.
  update_box_from_children(node);
  int32_t base = std::max(nu->box.top + nu->baseline, dn->box.top + dn->baseline);
  if (align_code(node) == 1) {
    base = center_baseline(node, node->box.top, node->box.bottom);
  } else if (align_code(node) == 2) {
    // Code 2 takes the lower of the two baselines found at each box's own level; codes other than
    // 1 and 2 keep the shared baseline set above.
    base = node->box.top + std::max(max_baseline_at_level(nu, nu->level),
                                    max_baseline_at_level(dn, dn->level));
  }
  finish_plain(node, base);
}
