/*
 * Converts spacing parameters to device lengths at the template's size and fits a decoration to
 * its base; deco_measures holds the one-point length that widen_overhangs takes as its minimum.
 */
#include "elements/templates/over_under_layout.h"

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/services/layout_numbers.h"
#include "elements/templates/ctempl.h"
#include "glyphs/glyph_length.h"

deco_measures::deco_measures(const ceqn& d, const ceq* node)
    : doc(d), size_pt(ctempl::point_size(d, node)), pt1(d.to_device(1.0f)) {}

float deco_measures::s(int32_t k) const { return ctempl::dev(doc, k, size_pt); }

int32_t deco_measures::r(int32_t k) const { return round_to_int(s(k)); }

void widen_overhangs(const deco_measures& m, int32_t base_width, int32_t& left, int32_t& right) {
  const int32_t w = base_width + right + left;
  if (m.pt1 > static_cast<float>(w)) {
    // With pt1 5.0 and w 2 this is -3 / 2 = -1, so each side gains 1.
    const int32_t a = trunc_length(static_cast<float>(w) - m.pt1) / 2;  // 0 or less
    left -= a;
    right -= a;
  }
}

void place_with_overhangs(ceq* base, ceq* deco, int32_t left, int32_t right) {
  const int32_t old_left = base->box.left;
  // A relative move: it centres only if both boxes start at the same left edge.
  ctempl::move(deco, (base->box.width() - deco->box.width()) / 2, 0);
  if (left != right) ctempl::move(deco, -((left - right) / 2), 0);
  // Widths 10 and 16, overhangs 4 and 2: moves of -3 and -1 give d = 4.
  const int32_t d = old_left - deco->box.left;
  if (d > 0) {
    ctempl::move(base, d, 0);
    ctempl::move(deco, d, 0);
  }
}

bool ends_in_italic(const ceqn& doc, const ceq* base) {
  const ceq* last = base ? last_sibling(base->child) : nullptr;
  return last && last->kind == ceq_kind_char &&
         (doc.get_node_face_flags(last) & myfont::face_italic) != 0;
}
