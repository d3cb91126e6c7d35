/*
 * Places one text above and another below the same long arrow. The steps run from top to bottom:
 * the arrow is set beneath the upper text, then the lower text beneath the arrow, so each move
 * relies on the one before. The lower text is the first child although it is drawn last.
 */
#include "elements/templates/ctempl_arrow_under_over_box.h"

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
    {template_slot_kind::box, 1, template_slot_level::script},  // lower text
    {template_slot_kind::box, 2, template_slot_level::script},  // upper text
    {template_slot_kind::glyph, 0, template_slot_level::same},  // arrow
};
// clang-format on
constexpr ctempl_desc k_desc{40, relation, relation, template_header::opt, k_slots};

}  // namespace

const ctempl_arrow_under_over_box ctempl_arrow_under_over_box::instance;

ctempl_arrow_under_over_box::ctempl_arrow_under_over_box() : ctempl(k_desc) {}

ceq* ctempl_arrow_under_over_box::make_node(int32_t code) {
  ceq* arrow = make_arrow_glyph(code, arrow_boxed2);
  if (!arrow) return nullptr;
  return build(40, {celem_box::make_node(1, 1), celem_box::make_node(2, 1), arrow}, true);
}

void ctempl_arrow_under_over_box::layout(ceqn& doc, ceq* node) const {
  ceq* d = child_at(node, 0);
  ceq* u = child_at(node, 1);
  ceq* g = child_at(node, 2);
  if (!d || !u || !g) return;
  const deco_measures m(doc, node);
  const int32_t go = m.r(long_arrow_over_gap);
  // The gap below the arrow is taken at the upper text's size.
  const int32_t gu = round_to_int(dev(doc, long_arrow_under_gap, point_size(doc, u)));
  const float ext = m.s(long_arrow_length);
  const long_arrow_head head(doc, m, node);
  // The template's font at a whole number of points.
  doc.get_node_font_name(node, node->font.face);
  node->font.face_flags = 0;
  // The size is rounded before measuring, so 10.4 points is measured as 10. `measure_font` would
  // keep the fraction.
  node->font.set_size(static_cast<float>(round_to_int(doc.get_node_font_size(node))), false);
  node->font.myfont::measure(static_cast<float>(doc.zoom));

  // The wider text decides the arrow's length and both are centred on it. Widths 20 and 34 with
  // `ext` 8 ask for 50; if the arrow comes out so, the texts move by 15 and 8.
  const int32_t wide = std::max(u->box.width(), d->box.width());
  stretch_arrow_glyph(doc, g, trunc_length(static_cast<float>(wide) + 2.0f * ext), arrow_boxed2);
  const ceq* r = last_line(u);
  const int32_t gap = std::max(go, u->extent.bottom - r->baseline - r->box.top);
  // Has to come before the lower text is placed, which reads the arrow's moved `box.bottom`.
  move(g, 0, trunc_length(static_cast<float>(r->baseline + r->box.top) - head.first_y +
                                  static_cast<float>(gap)));
  move(u, (g->box.width() - u->box.width()) / 2, 0);
  move(d, (g->box.width() - d->box.width()) / 2, 0);

  const ceq* r2 = d->kind == ceq_kind_box ? d : first_line(d);
  // Only the part of `gu` that the lower text's first baseline does not already cover is added:
  // `gu` 14 and baseline 10 give 4, baseline 18 gives 0.
  const int32_t e = std::max(0, gu - r2->baseline);
  move(d, 0, trunc_length(static_cast<float>(g->box.bottom) - head.last_y + static_cast<float>(e)));
  // When the lower text's ink would still start above the arrow's bottom, it moves down until the
  // two meet.
  if (g->box.bottom > d->box.top + d->extent.top) move(d, 0, g->box.bottom - d->extent.top - d->box.top);
  finish_plain(node, long_arrow_baseline(node, g));
}
