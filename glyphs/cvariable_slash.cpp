/*
 * Paints a slash from the box and the stroke thickness already held by the node, so both must be
 * set before drawing.
 */
#include "glyphs/cvariable_slash.h"

#include "core/model/ceq.h"
#include "core/services/metafile_state.h"
#include "editor/ceqn_editor.h"
#include "glyphs/line_glyph_paint.h"

const cvariable_slash cvariable_slash::instance;

ceq* cvariable_slash::make_node() { return make_glyph(21, 0, false); }

void cvariable_slash::draw(vq::platform::dc& dc, ceqn_draw& /*renderer*/, ceqn_editor& doc, ceq* node) const {
  if (!node) return;
  const int32_t t = glyph_stroke(node);
  const bool metafile = is_drawing_metafile(dc);
  // Only a metafile gets a pen t wide; elsewhere the filled figure carries the thickness itself.
  line_glyph_paint paint(dc, doc, node, metafile ? t : 0);
  const int32_t l = node->box.left, top = node->box.top, r = node->box.right,
                bot = node->box.bottom;
  if (metafile) {
    paint.line(r, top, l, bot);
    return;
  }
  // The width t is measured horizontally: with l = 0, r = 20 and t = 3 the top edge runs from 17
  // to 20 and the bottom edge from 0 to 3.
  const vq::platform::ipoint band[] = {{r - t, top}, {r, top}, {l + t, bot}, {l, bot}};
  paint.stroke_and_fill_figure(band);
}
