/*
 * Sizes the division sign whose bar runs under the dividend. stretch_to sets the box, extent and
 * stroke that the inherited draw later reads, so it must run before drawing.
 */
#include "glyphs/cvariable_rdivision.h"
#include "glyphs/glyph_length.h"

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/services/layout_numbers.h"
#include "core/tables/spacing_index.h"
#include "glyphs/glyph_fit.h"
#include "glyphs/glyph_value.h"

const cvariable_rdivision cvariable_rdivision::instance;

ceq* cvariable_rdivision::make_node() { return make_glyph(35, 0, false); }

void cvariable_rdivision::stretch_to(ceqn& doc, ceq* glyph, ceq* dividend, int32_t top,
                                     int32_t bottom, int32_t lead) const {
  if (!glyph || !dividend || !glyph->parent) return;
  // The size level comes from the parent, not from the glyph itself, hence the parent check above.
  const float sz = glyph_level_points(doc, glyph->parent->get_size_level());
  const int32_t th = bar_thickness_at(doc, glyph, sz);
  const int32_t gap = round_to_int(doc.unit_to_device(doc.get_spacing(fraction_bar_overhang), sz));
  const float one_f = doc.to_device(1.0f);
  const int32_t one = trunc_length(one_f);
  const int32_t left = dividend->box.left - one - gap - lead;
  // With dividend left 100 and width 50, one 2, gap 3 and lead 4, left is 91 and right is 153, one
  // gap past the dividend.
  const int32_t right = left + one + dividend->box.width() + 2 * gap + lead;
  // A line bottom is a signed length: a negative one is not read as a huge
  // unsigned number.
  const int32_t b = dividend->kind == ceq_kind_multibox ? bottom : dividend->box.height();
  // The sum is truncated once, keeping the fraction of one_f until then: 40 + 1.6 + 2 gives 43.
  glyph->box.set(left, top, right, trunc_length(static_cast<float>(b) + one_f + static_cast<float>(th)));
  glyph->extent.set(0, 0, glyph->box.width(), glyph->box.height());
  set_glyph_stroke(glyph, th);
}
