#include "elements/templates/fence_layout.h"

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/services/layout_numbers.h"
#include "core/tables/spacing_index.h"
#include "elements/templates/ctempl.h"
#include "elements/templates/fence_glyphs.h"
#include "glyphs/glyph_fit.h"
#include "glyphs/glyph_length.h"
#include "glyphs/glyph_value.h"

namespace {

// Line thickness of a fence glyph: the one its own sizing takes for the box.
int32_t line_thickness(const ceqn& doc, const ceq* glyph, float size_pt) {
  return fence_line_thickness(doc, size_pt, ctempl::is_bold(doc, glyph));
}

// Horizontal gap between a glyph and the content.
int32_t side_gap(const ceqn& doc, const ceq* glyph, float size_pt) {
  const int32_t k = is_fence_bar_code(glyph->subtype) ? bar_gap : fence_gap;
  return round_to_int(ctempl::dev(doc, k, size_pt));
}

}  // namespace

void layout_fence(ceqn& doc, ceq* node, fence_side side) {
  ceq* k = ctempl::child_at(node, 0);
  ceq* gl = ctempl::child_at(node, 1);
  ceq* gr = side == fence_side::both ? ctempl::child_at(node, 2) : nullptr;
  if (!k || !gl || (side == fence_side::both && !gr)) return;
  // The content was laid out at its own level: at another one it must be
  // laid out again (the driver's next pass does).
  if (k->level != node->level) doc.note_level_change();
  k->level = node->level;
  gl->level = node->level;
  if (gr) gr->level = node->level;

  const float sz = ctempl::point_size(doc, node);
  const int32_t tl = line_thickness(doc, gl, sz);
  const int32_t tr = gr ? line_thickness(doc, gr, sz) : 0;
  ctempl::measure_font(doc, node, 0);

  // Minimum field width: the content moves right by half the shortfall; an
  // empty content box is widened to it.
  const float wf = ctempl::dev(doc, fence_min_width, sz);
  const int32_t w = side == fence_side::right ? round_to_int(wf) : trunc_length(wf);
  const int32_t kw = k->box.width();
  if (kw < w) {
    if (k->child) {
      ctempl::move(k, (w - kw) / 2, 0);
    } else {
      k->box.right = k->box.left + w;
      k->extent.right = k->extent.left + w;
    }
  }

  stretch_fence_glyph(doc, gl, k);
  if (gr) stretch_fence_glyph(doc, gr, k);
  set_glyph_stroke(gl, tl);
  set_glyph_stroke(gr, tr);

  // The right glyph takes the other half of the shortfall.
  const int32_t kw2 = k->box.width();
  if (gr && kw2 < w) ctempl::move(gr, (w - kw2) - (w - kw2) / 2, 0);

  // The lower baseline wins.
  const int32_t d = gl->baseline - k->baseline;
  if (side == fence_side::left ? d > 0 : d >= 0) {
    ctempl::move(k, 0, d);
  } else {
    for (ceq* g : {gl, gr}) {
      if (!g) continue;
      ctempl::move(g, 0, -d);
      g->baseline = k->baseline;
    }
  }

  switch (side) {
    case fence_side::left:
      ctempl::move(k, gl->box.right + side_gap(doc, gl, sz), 0);
      break;
    case fence_side::right:
      ctempl::move(gl, k->box.right + side_gap(doc, gl, sz), 0);
      break;
    case fence_side::both:
      ctempl::move(k, gl->box.right + side_gap(doc, gl, sz), 0);
      ctempl::move(gr, k->box.right + side_gap(doc, gr, sz), 0);
      break;
  }
  ctempl::finish_plain(node, gl->baseline);
}
