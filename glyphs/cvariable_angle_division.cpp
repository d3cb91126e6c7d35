/*
 * Paints the slant and foot of the angle-division sign inside the node's box, which layout has to
 * set beforehand. The text colour is changed for the drawing and put back at the end.
 */
#include "glyphs/cvariable_angle_division.h"
#include "core/services/metafile_state.h"
#include "glyphs/glyph_length.h"

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/tables/spacing_index.h"
#include "editor/ceqn_editor.h"
#include "glyphs/line_glyph_paint.h"

const cvariable_angle_division cvariable_angle_division::instance;

ceq* cvariable_angle_division::make_node() { return make_glyph(55, 0, false); }

void cvariable_angle_division::draw(vq::platform::dc& dc, ceqn_draw& /*renderer*/, ceqn_editor& doc,
                                    ceq* node) const {
  if (!node) return;
  const int32_t t = glyph_stroke(node);
  const int32_t o = trunc_length(
      doc.unit_to_device(doc.get_spacing(angle_division_width), doc.get_node_font_size(node)));
  const bool metafile = is_drawing_metafile(dc);
  line_glyph_paint paint(dc, doc, node, metafile ? t : 0);
  const vq_colorref previous = dc.set_text_color(paint.color());
  const int32_t l = node->box.left, top = node->box.top, r = node->box.right,
                bot = node->box.bottom;
  if (metafile) {
    dc.move_to(l + o, top);
    // The pen is centred on its path, so the foot is raised by t / 2 to stay in the box: bot 40
    // and t 4 give 38.
    dc.line_to(l, bot - t / 2);
    dc.line_to(r, bot - t / 2);
  } else {
    // The slant is t wide measured horizontally, not at right angles to it.
    const vq::platform::ipoint outline[] = {{l, bot},         {r, bot},     {r, bot - t},
                                            {l + t, bot - t}, {l + o + t, top}, {l + o, top},
                                            {l, bot - t}};
    paint.fill_figure(outline);
  }
  dc.set_text_color(previous);
}
