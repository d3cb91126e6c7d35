/*
 * Places text above a long arrow. The layout stretches the arrow to the text's width, lowers it
 * beneath the last line and centres the text over it; the baseline is taken last, from the arrow's
 * final position.
 */
#include "elements/templates/ctempl_arrow_over_box.h"

#include <algorithm>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/services/layout_numbers.h"
#include "core/tables/spacing_index.h"
#include "elements/celem_box.h"
#include "elements/templates/arrow_layout.h"
#include "elements/templates/over_under_layout.h"
#include "glyphs/glyph_length.h"

namespace {

// clang-format off
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 2, template_slot_level::script},  // text
    {template_slot_kind::glyph, 0, template_slot_level::same},  // arrow
};
// clang-format on
constexpr ctempl_desc k_desc{42, relation, relation, template_header::opt, k_slots};

}  // namespace

const ctempl_arrow_over_box ctempl_arrow_over_box::instance;

ctempl_arrow_over_box::ctempl_arrow_over_box() : ctempl(k_desc) {}

ceq* ctempl_arrow_over_box::make_node(int32_t code) {
  ceq* arrow = make_arrow_glyph(code, arrow_boxed);
  // Checked before the text box is created, so a refused code leaves nothing to free.
  if (!arrow) return nullptr;
  return build(42, {celem_box::make_node(2, 1), arrow}, true);
}

void ctempl_arrow_over_box::layout(ceqn& doc, ceq* node) const {
  ceq* b = child_at(node, 0);
  ceq* g = child_at(node, 1);
  if (!b || !g) return;
  const deco_measures m(doc, node);
  const int32_t go = m.r(long_arrow_over_gap);
  const float ext = m.s(long_arrow_length);
  const long_arrow_head head(doc, m, node);
  // `long_arrow_baseline` works from this font, so it must be measured before the last step.
  measure_font(doc, node, 0);
  // The text's width plus `long_arrow_length` at each end.
  stretch_arrow_glyph(doc, g, trunc_length(static_cast<float>(b->box.width()) + 2.0f * ext),
                      arrow_boxed);
  // The head's first point `long_arrow_over_gap` (or the text's ink, when
  // deeper) below the text's last baseline.
  const ceq* r = last_line(b);
  // Ink depth under the last baseline: ink bottom 36, line top 8 and baseline 18 give 10, which
  // replaces a smaller `go` of 6.
  const int32_t below = b->extent.bottom - r->baseline - r->box.top;
  const int32_t gap = std::max(go, below);
  // Subtracting `first_y` measures the gap to the head's outline instead of the arrow's box.
  // Baseline at 26, `first_y` 3 and gap 6 move the arrow by 29.
  move(g, 0, trunc_length(static_cast<float>(r->baseline + r->box.top) - head.first_y +
                                  static_cast<float>(gap)));
  move(b, (g->box.width() - b->box.width()) / 2, 0);
  finish_plain(node, long_arrow_baseline(node, g));
}
