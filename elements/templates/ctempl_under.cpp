#include "elements/templates/ctempl_under.h"

#include <algorithm>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/services/layout_numbers.h"
#include "core/tables/spacing_index.h"
#include "elements/celem_box.h"
#include "elements/templates/deco_glyphs.h"
#include "elements/templates/over_under_layout.h"
#include "glyphs/glyph_length.h"

namespace {

// clang-format off
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 0, template_slot_level::same},    // base
    {template_slot_kind::glyph, 0, template_slot_level::same},  // decoration
};
// clang-format on
constexpr ctempl_desc k_desc{45, ordinary, ordinary, template_header::opt, k_slots};

}  // namespace

const ctempl_under ctempl_under::instance;

ctempl_under::ctempl_under() : ctempl(k_desc) {}

ceq* ctempl_under::make_node(int32_t code) {
  ceq* glyph = make_deco_glyph(code, deco_under);
  if (!glyph) return nullptr;
  return build(45, {celem_box::make_node(0, 0), glyph}, true);
}

void ctempl_under::layout(ceqn& doc, ceq* node) const {
  ceq* b = child_at(node, 0);
  ceq* g = child_at(node, 1);
  if (!b || !g) return;
  const deco_measures m(doc, node);
  const auto e = trunc_length(m.s(underbar_depth));
  auto t = trunc_length(m.s(overbar_thickness));
  if (is_bold(doc, g)) t = round_to_int((number(doc, bold_line_adjust) / 100.0f + 1.0f) * static_cast<float>(t));
  t = std::max(1, t);
  const int32_t wmin = m.r(overbar_min_width);
  int32_t ol = m.r(overbar_left_overhang);
  int32_t orr = m.r(overbar_right_overhang);
  measure_font(doc, node, 0);

  const int32_t bw = b->box.width();
  if (!stretch_deco_to_base(doc, g, b, deco_under)) stretch_deco_rule(doc, g, bw, t);
  // A glyph narrower than the minimum width widens both overhangs by half
  // the shortfall.
  const int32_t gw = g->box.width() + orr + ol;
  if (gw < wmin) {
    const int32_t a = (gw - wmin) / 2;
    ol -= a;
    orr -= a;
  }
  g->box.right = std::max(wmin, bw + orr + ol);
  place_with_overhangs(b, g, ol, orr);

  // The glyph's baseline at least `underbar_depth` below the base's, its top
  // at least one point below the base's ink (or `nested_bar_gap` below a
  // nested bar's baseline).
  const float n = m.s(nested_bar_gap);
  const int32_t by_depth = b->baseline + e - g->baseline;
  int32_t y = 0;
  float v;
  if (n > 0.0f && doc.find_underline_bottom(b, y))
    v = std::max(static_cast<float>(y) + n - static_cast<float>(g->baseline), static_cast<float>(by_depth));
  else
    v = static_cast<float>(std::max(by_depth, trunc_length(m.pt1) + b->extent.bottom + b->box.top));
  move(g, 0, round_to_int(v));
  finish(node, b, b->box.top + b->baseline);
}
