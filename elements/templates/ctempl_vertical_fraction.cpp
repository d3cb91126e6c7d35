#include "elements/templates/ctempl_vertical_fraction.h"

#include <algorithm>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_kind_table.h"
#include "elements/celem_box.h"
#include "glyphs/cvariable_horizontal_double_line.h"
#include "glyphs/cvariable_horizontal_line.h"
#include "glyphs/cvariable_horizontal_transparent_line.h"
#include "glyphs/cvariable_horizontal_triple_line.h"
#include "glyphs/glyph_value.h"

namespace {

constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 0, template_slot_level::same},    // denominator
    {template_slot_kind::box, 0, template_slot_level::same},    // numerator
    {template_slot_kind::glyph, 0, template_slot_level::same},  // rule
};
constexpr ctempl_desc k_desc{6, compound, compound, template_header::opt, k_slots};

// Sizes the rule by its glyph subtype to `length` x `thickness`.
void stretch_rule(ceqn& doc, ceq* rule, int32_t length, int32_t thickness) {
  switch (variable_alias_of(rule->subtype)) {
    case 25:
      cvariable_horizontal_double_line::instance.stretch_to(doc, rule, length, thickness);
      break;
    case 58:
      cvariable_horizontal_triple_line::instance.stretch_to(doc, rule, length, thickness);
      break;
    case 59:
      cvariable_horizontal_transparent_line::instance.stretch_to(doc, rule, length, thickness);
      break;
    default:
      cvariable_horizontal_line::instance.stretch_to(doc, rule, length, thickness);
      break;
  }
}

}  // namespace

const ctempl_vertical_fraction ctempl_vertical_fraction::instance;

ctempl_vertical_fraction::ctempl_vertical_fraction() : ctempl(k_desc) {}

ceq* ctempl_vertical_fraction::make_rule(int32_t rule_code) {
  switch (rule_code) {
    case 25: return cvariable_horizontal_double_line::make_node();
    case 58: return cvariable_horizontal_triple_line::make_node();
    case 59: return cvariable_horizontal_transparent_line::make_node();
    default: return cvariable_horizontal_line::make_node();
  }
}

ceq* ctempl_vertical_fraction::make_node(int32_t rule_code) {
  return build(6, {celem_box::make_node(0, 0), celem_box::make_node(0, 0), make_rule(rule_code)},
               true);
}

void ctempl_vertical_fraction::layout(ceqn& doc, ceq* node) const { layout_stack(doc, node); }

void ctempl_vertical_fraction::layout_stack(ceqn& doc, ceq* node) {
  ceq* dn = child_at(node, 0);
  ceq* nu = child_at(node, 1);
  ceq* rule = child_at(node, 2);
  if (!dn || !nu || !rule) return;
  const float pt = point_size(doc, node);
  const auto num_height = static_cast<int32_t>(dev(doc, 4, point_size(doc, nu)));
  const auto den_depth = static_cast<int32_t>(dev(doc, 5, point_size(doc, dn)));
  const auto overhang = static_cast<int32_t>(dev(doc, 6, pt));
  const int32_t th = at_least_one(context_bar_thickness(doc, node, pt, rule));
  const int32_t gap = std::max(0, static_cast<int32_t>(dev(doc, 95, pt)));

  measure_font(doc, node, doc.get_node_face_flags(node));

  // The rule covers the wider part and overhangs it on both sides.
  const int32_t length = std::max(nu->box.width(), dn->box.width()) + 2 * overhang;
  stretch_rule(doc, rule, length, th);
  rule->extent = myrect(0, 0, rule->box.width(), rule->box.height());
  set_glyph_stroke(rule, th);

  move(nu, (rule->box.width() - nu->box.width()) / 2, 0);
  move(dn, (rule->box.width() - dn->box.width()) / 2, 0);

  // The rule's top lies the numerator height below the numerator's (last
  // line's) baseline, and at least the gap below its ink.
  const ceq* line = last_line(nu);
  const int32_t nu_base = line == nu ? nu->baseline : line->box.top + line->baseline;
  move(rule, 0, nu_base + std::max(num_height, nu->extent.bottom - nu_base + gap));

  // E: the ascent that puts a part's baseline exactly at the denominator
  // depth below the rule; baseline displacement v98 is a plain percentage.
  const float em = one_point(doc) * pt;
  const float v98 = number(doc, 98);
  const float e = em * (100.0f - v98) / 100.0f;
  move(dn, 0,
       rule->box.bottom + std::max(den_depth - static_cast<int32_t>(e), gap - dn->extent.top));

  // Code 0: the rule's middle (100 - 2 v98) / 200 em above the baseline.
  const float f = em * v98 / 100.0f;
  const int32_t plain =
      (rule->box.top + rule->box.bottom) / 2 + static_cast<int32_t>((e - f) / 2.0f);
  finish(node, dn, plain);
}
