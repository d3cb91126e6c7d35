/*
 * Draws a contour integral as the inherited signs with an ellipse outlined over them. The signs
 * take their colour from the device's text colour, the ellipse from a pen, so draw works out the
 * colour once for the pen.
 */
#include "glyphs/cvariable_ointegral.h"

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/services/metafile_state.h"
#include "core/tables/spacing_index.h"
#include "editor/ceqn_editor.h"
#include "elements/element_paint.h"
#include "glyphs/glyph_fit.h"

const cvariable_ointegral cvariable_ointegral::instance;

ceq* cvariable_ointegral::make_node(int32_t count) { return make_glyph(2, count, true); }

void cvariable_ointegral::draw(vq::platform::dc& dc, ceqn_draw& /*renderer*/, ceqn_editor& doc,
                               ceq* node) const {
  if (!node) return;
  // Taken before the guard below changes the text colour, which is an input here.
  const vq_colorref color = element_color(doc, node->color, dc.text_color());
  {
    element_text_color keep(dc, doc, node->color);
    draw_signs(dc, doc, node);
  }
  // Pen width 0 gives a one-pixel line at any scale. A metafile gets a real width of at least 1,
  // so 0.6 is cut to 0 and then raised to 1.
  int32_t width = 0;
  if (is_drawing_metafile(dc)) {
    const float size = glyph_level_points(doc, node->get_size_level());
    width = static_cast<int32_t>(doc.unit_to_device(doc.get_spacing(fraction_bar_thickness), size));
    if (width < 1) width = 1;
  }
  const myrect r = ring_rect(doc, node);
  // The hollow brush keeps the ellipse from painting over the signs inside it.
  vq::platform::selected_brush brush(dc, vq::platform::hollow_brush());
  vq::platform::selected_pen pen(dc, vq::platform::solid_pen(color, width));
  dc.ellipse({r.left, r.top, r.right, r.bottom});
}
