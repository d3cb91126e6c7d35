#include "glyphs/cvariable_horizontal_rule.h"
#include "core/services/metafile_state.h"
#include "glyphs/glyph_length.h"

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/services/layout_numbers.h"
#include "editor/ceqn_editor.h"
#include "glyphs/line_glyph_paint.h"

void cvariable_horizontal_rule::stretch_to(ceqn& doc, ceq* glyph, int32_t length,
                                           int32_t thickness) const {
  if (!glyph || !is_own(glyph)) return;
  const int32_t t = thickness > 0 ? thickness : 0;
  const float one = doc.to_device(1.0f);  // gap between bars, not rounded
  const int32_t half = round_to_int(t * 0.5);
  int32_t height = t;
  int32_t baseline = half;
  if (bars_ == 2) {
    height = trunc_length(t + t + one);
    baseline = trunc_length(t + one + half);
  } else if (bars_ == 3) {
    height = trunc_length(3 * t + 2 * one);
    baseline = trunc_length(t + one + half);
  }
  glyph->box.set(0, 0, length > 0 ? length : 0, height);
  glyph->extent = glyph->box;
  glyph->value = t;
  glyph->baseline = baseline;
}

// Bars at the top, at the bottom (double, triple) and 1 point below the top
// bar (triple). Filled paths on the screen; in a metafile lines with a pen
// of the bar's thickness along each bar's middle (its upper edge + t / 2, as
// the division bar is drawn), so that the stroke covers the bar the screen
// fills and stays inside the box.
void cvariable_horizontal_rule::draw(vq::platform::dc& dc, ceqn_draw& /*renderer*/,
                                     ceqn_editor& doc, ceq* node) const {
  if (!node || !drawn_) return;
  const int32_t t = glyph_stroke(node);
  const bool metafile = is_drawing_metafile(dc);
  line_glyph_paint paint(dc, doc, node, metafile ? t : 0);
  const int32_t l = node->box.left, top = node->box.top, r = node->box.right,
                bot = node->box.bottom;
  const float one = doc.to_device(1.0f);
  auto bar = [&](int32_t y0, int32_t y1) {
    if (metafile) paint.line(l, y0 + t / 2, r, y0 + t / 2);
    else paint.fill_bar(l, y0, r, y1);
  };
  bar(top, top + t);
  if (bars_ >= 2) bar(bot - t, bot);
  if (bars_ == 3) bar(trunc_length(top + t + one), trunc_length(top + 2 * t + one));
}
