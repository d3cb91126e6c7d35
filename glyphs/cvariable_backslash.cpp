/*
 * Paints one diagonal of the node's box in two ways: a single pen line in a metafile, a filled
 * four-point band elsewhere.
 */
#include "glyphs/cvariable_backslash.h"

#include "core/model/ceq.h"
#include "core/services/metafile_state.h"
#include "editor/ceqn_editor.h"
#include "glyphs/line_glyph_paint.h"

const cvariable_backslash cvariable_backslash::instance;

ceq* cvariable_backslash::make_node() { return make_glyph(36, 0, false); }

void cvariable_backslash::draw(vq::platform::dc& dc, ceqn_draw& /*renderer*/, ceqn_editor& doc, ceq* node) const {
  if (!node) return;
  const int32_t t = glyph_stroke(node);
  const bool metafile = is_drawing_metafile(dc);
  line_glyph_paint paint(dc, doc, node, metafile ? t : 0);
  const int32_t l = node->box.left, top = node->box.top, r = node->box.right,
                bot = node->box.bottom;
  if (metafile) {
    paint.line(l, top, r, bot);
    return;
  }
  // Both horizontal edges are t long, which keeps the band inside the box: with l 0, r 20 and t 2
  // the top edge runs 0 to 2 and the bottom edge 18 to 20.
  const vq::platform::ipoint band[] = {{l + t, top}, {l, top}, {r - t, bot}, {r, bot}};
  paint.stroke_and_fill_figure(band);
}
