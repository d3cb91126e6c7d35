/*
 * Builds a base with a decoration glyph above it and stretches that glyph to fit the base. Layout
 * first fixes the glyph's width from the base and the overhangs, then moves the base down until
 * its baseline and ink are both far enough from the glyph. The node's baseline is the base's, read
 * after that move.
 */
#include "elements/templates/ctempl_over.h"

#include <algorithm>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/services/layout_numbers.h"
#include "core/tables/spacing_index.h"
#include "elements/celem_box.h"
#include "elements/templates/deco_glyphs.h"
#include "elements/templates/over_under_layout.h"

namespace {

// clang-format off
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 0, template_slot_level::same},    // base
    {template_slot_kind::glyph, 0, template_slot_level::same},  // decoration
};
// clang-format on
constexpr ctempl_desc k_desc{46, ordinary, ordinary, template_header::opt, k_slots};

}  // namespace

const ctempl_over ctempl_over::instance;

ctempl_over::ctempl_over() : ctempl(k_desc) {}

ceq* ctempl_over::make_node(int32_t code) {
  // Made first, so an unsupported code returns null before a base box is created.
  ceq* glyph = make_deco_glyph(code, deco_over);
  if (!glyph) return nullptr;
  return build(46, {celem_box::make_node(0, 0), glyph}, true);
}

void ctempl_over::layout(ceqn& doc, ceq* node) const {
  ceq* b = child_at(node, 0);
  ceq* g = child_at(node, 1);
  if (!b || !g) return;
  const deco_measures m(doc, node);
  const float h = m.s(overbar_height);
  const float gap = std::max(0.0f, m.s(overbar_min_gap_above));
  // Rule thickness; bold rules thicker by `bold_line_adjust` percent.
  int32_t t = m.r(overbar_thickness);
  // With an adjustment of 50 and t = 2, a bold rule becomes 3 thick.
  if (is_bold(doc, g)) t = round_to_int((number(doc, bold_line_adjust) / 100.0f + 1.0f) * static_cast<float>(t));
  t = std::max(1, t);
  const int32_t wmin = std::max(1, m.r(overbar_min_width));
  int32_t ol = m.r(overbar_left_overhang);
  int32_t orr = m.r(overbar_right_overhang);
  measure_font(doc, node, 0);

  const int32_t bw = b->box.width();
  // The plain rule is the fallback for glyphs the first call does not stretch, so t matters only
  // there.
  if (!stretch_deco_to_base(doc, g, b, deco_over)) stretch_deco_rule(doc, g, bw, t);
  widen_overhangs(m, bw, ol, orr);
  // A base of 40 with overhangs of 2 and 3 gives 45, unless wmin is larger.
  g->box.right = std::max(wmin, bw + orr + ol);
  place_with_overhangs(b, g, ol, orr);
  // Added after placement, so the extra length extends the right end without shifting the base.
  if (ends_in_italic(doc, b)) g->box.right += m.r(overbar_italic_overhang);

  // The base's baseline at least `overbar_height` below the glyph's, its ink
  // at least the minimum gap below (or, over a nested bar, `nested_bar_gap`
  // above that bar's baseline).
  const float n = m.s(nested_bar_gap);
  const auto gbl = static_cast<float>(g->baseline);
  const float by_height = gbl + h - static_cast<float>(b->baseline);
  int32_t y = 0;
  float v;
  // When a nested bar is found, n replaces the minimum ink gap, while by_height applies in both
  // cases. With gbl = 10, n = 4, y = 2 and by_height = 9, the base moves down 12.
  if (n > 0.0f && doc.find_overline_top(b, y))
    v = std::max(gbl + n - static_cast<float>(y), by_height);
  else
    v = std::max(by_height, gbl + gap - static_cast<float>(b->extent.top));
  move(b, 0, round_to_int(v));
  finish(node, b, b->box.top + b->baseline);
}
