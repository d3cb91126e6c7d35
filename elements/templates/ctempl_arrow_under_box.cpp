/*
 * Places text below a long arrow. The arrow is stretched to the text's width and stays where it is
 * vertically, while the text is centred and moved down beneath it. The downward move has two
 * steps, first by baseline distance and then by ink, and the second corrects the result of the
 * first.
 */
#include "elements/templates/ctempl_arrow_under_box.h"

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
    {template_slot_kind::box, 1, template_slot_level::script},  // text
    {template_slot_kind::glyph, 0, template_slot_level::same},  // arrow
};
// clang-format on
constexpr ctempl_desc k_desc{41, relation, relation, template_header::opt, k_slots};

}  // namespace

const ctempl_arrow_under_box ctempl_arrow_under_box::instance;

ctempl_arrow_under_box::ctempl_arrow_under_box() : ctempl(k_desc) {}

ceq* ctempl_arrow_under_box::make_node(int32_t code) {
  ceq* arrow = make_arrow_glyph(code, arrow_boxed);
  if (!arrow) return nullptr;
  return build(41, {celem_box::make_node(1, 1), arrow}, true);
}

void ctempl_arrow_under_box::layout(ceqn& doc, ceq* node) const {
  ceq* b = child_at(node, 0);
  ceq* g = child_at(node, 1);
  if (!b || !g) return;
  const deco_measures m(doc, node);
  // The gap below the arrow is taken at the text's size.
  const auto gu = trunc_length(dev(doc, long_arrow_under_gap, point_size(doc, b)));
  const float ext = m.s(long_arrow_length);
  const long_arrow_head head(doc, m, node);
  measure_font(doc, node, 0);
  stretch_arrow_glyph(doc, g, trunc_length(static_cast<float>(b->box.width()) + 2.0f * ext),
                      arrow_boxed);
  move(b, (g->box.width() - b->box.width()) / 2, 0);
  // The text's first baseline `long_arrow_under_gap` below the head's last
  // point, and its ink never above the arrow's bottom.
  const ceq* r = b->kind == ceq_kind_box ? b : first_line(b);
  // With `gu` 14 and a first baseline of 10, `e` is 4. A baseline already deeper than `gu` gives
  // 0, so tall text starts level with the head's last point instead of moving up.
  const int32_t e = std::max(0, gu - r->baseline);
  move(b, 0, trunc_length(static_cast<float>(g->box.bottom) - head.last_y + static_cast<float>(e)));
  // Tests the ink where the first move left it: arrow bottom 12, text top 9 and ink offset 1 put
  // the ink at 10, so the text moves down 2 more.
  if (g->box.bottom > b->box.top + b->extent.top) move(b, 0, g->box.bottom - b->extent.top - b->box.top);
  finish_plain(node, long_arrow_baseline(node, g));
}
