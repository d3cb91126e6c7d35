/*
 * Fits the long-division sign round a dividend that is already laid out. The template's size level
 * yields the bar thickness and the gap; the box is then built outward from the dividend's edges,
 * and the thickness is kept as the glyph's value.
 */
#include "glyphs/cvariable_division.h"
#include "glyphs/glyph_length.h"

#include <cstdint>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/services/layout_numbers.h"
#include "core/tables/spacing_index.h"
#include "glyphs/glyph_fit.h"
#include "glyphs/glyph_value.h"

const cvariable_division cvariable_division::instance;

ceq* cvariable_division::make_node() { return make_glyph(32, 0, false); }

void cvariable_division::stretch_to(ceqn& doc, ceq* glyph, ceq* dividend, int32_t top,
                                    int32_t lead) const {
  if (!glyph || !dividend || !glyph->parent) return;
  const float sz = glyph_level_points(doc, glyph->parent->get_size_level());
  const int32_t th = bar_thickness_at(doc, glyph, sz);
  // The gap scaled from the layout resolution to 72 dpi (the same number).
  const int64_t gap_raw =
      trunc_length(doc.unit_to_device(doc.get_spacing(fraction_bar_overhang), sz));
  const int32_t gap = trunc_length(gap_raw * get_layout_dpi_x() / 72);
  const int32_t one = trunc_length(doc.to_device(1.0f));
  // The right edge ends one gap past the dividend: with dividend left 0 and width 50, gap 3, lead
  // 4 and one 1, left is -8 and right is 53.
  const int32_t left = dividend->box.left - gap - lead - one;
  const int32_t right = left + one + dividend->box.width() + 2 * gap + lead;
  // Only the first line of a multi-line dividend is under the bar.
  const ceq* first_line = dividend->kind == ceq_kind_multibox ? dividend->child : nullptr;
  // A multi-line dividend without a first line falls back to its whole box height.
  const int32_t h = first_line ? first_line->box.height() : dividend->box.height();
  glyph->box.set(left, top, right, top + th + one + h + one);
  glyph->extent.set(0, 0, glyph->box.width(), glyph->box.height());
  set_glyph_stroke(glyph, th);
}
