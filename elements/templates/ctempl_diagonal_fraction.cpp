/*
 * Builds a fraction node with a slanted stroke and works out its geometry. The layout takes the
 * stroke thickness from the surroundings and passes it to layout_diagonal, which sets the
 * denominator against the numerator, derives the slash box from both and shifts all three
 * together. Children are found by index, so make_node has to keep the order of k_slots.
 */
#include "elements/templates/ctempl_diagonal_fraction.h"

#include <algorithm>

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
constexpr ctempl_desc k_desc{8, compound, compound, template_header::opt, k_slots};
}  // namespace

const ctempl_diagonal_fraction ctempl_diagonal_fraction::instance;

ctempl_diagonal_fraction::ctempl_diagonal_fraction() : ctempl(k_desc) {}

ceq* ctempl_diagonal_fraction::make_node() {
  return build(8,
               {celem_box::make_node(0, 0), celem_box::make_node(0, 0),
                cvariable_slash::make_node()},
               true);
}

void ctempl_diagonal_fraction::layout(ceqn& doc, ceq* node) const {
  ceq* slash = child_at(node, 2);
  if (!slash) return;
  // The thickness follows the context of the fraction's surroundings.
  const float th = context_bar_thickness(doc, node->parent, point_size(doc, node), slash);
  layout_diagonal(doc, node, at_least_one(th));
}

void ctempl_diagonal_fraction::layout_diagonal(ceqn& doc, ceq* node, int32_t th) {
  ceq* nu = child_at(node, 0);
  ceq* dn = child_at(node, 1);
  ceq* slash = child_at(node, 2);
  if (!nu || !dn || !slash) return;
  const auto gs = static_cast<int32_t>(dev(doc, 9, point_size(doc, node)));
  measure_font(doc, node, 0);
  const int32_t a = node->font.ascent;
  const int32_t d = node->font.descent;

  // Leaves gs on each side of the stroke: with a numerator right edge of 100, gs 5 and th 2 the
  // denominator moves by 112, and the stroke starts at x0 = 106.
  move(dn, nu->box.right + 2 * gs + th, nu->box.top + nu->extent.bottom + 1);

  // The stroke rises (a + d) / a per unit of run, through (x0, ym); a font
  // without ascent gives an upright stroke.
  const float x0 = static_cast<float>(nu->box.right + gs + 1);
  const int32_t ym = nu->box.top + nu->extent.bottom + 1;
  const int32_t yb = dn->box.top + dn->extent.bottom;
  // Horizontal run per unit of height: ascent 30 and descent 10 give 0.75, so a drop of 40 from ym
  // to yb takes the slash's foot 30 to the left of x0.
  const float run = a > 0 ? static_cast<float>(a) / static_cast<float>(a + d) : 0.0f;
  slash->box = myrect(static_cast<int32_t>(x0 - static_cast<float>(yb - ym) * run), 0,
                      static_cast<int32_t>(x0 + static_cast<float>(ym - nu->box.top) * run +
                                           static_cast<float>(th)),
                      yb);

  // A deep denominator can push the slash's foot left of the numerator; shifting all three by the
  // smaller left edge brings the leftmost one to x 0 and keeps their distances.
  const int32_t m = std::min(nu->box.left, slash->box.left);
  move(nu, -m, 0);
  move(dn, -m, 0);
  move(slash, -m, 0);
  slash->extent = myrect(0, 0, slash->box.width(), slash->box.height());
  set_glyph_stroke(slash, th);

  const auto half_height =
      static_cast<int32_t>((static_cast<uint32_t>(a) + static_cast<uint32_t>(d)) / 2u);
  // Puts the middle of the template font's line on the denominator's top edge: with a = 30 and d =
  // 10 the baseline falls 10 below that edge.
  finish(node, dn, dn->box.top - half_height + a);
}
