/*
 * Measures and draws a laid-out equation as a picture. The document must be laid out first, since
 * size and drawing both read the root's current box and extent. Both also use the same ink bounds,
 * so the margin that is measured is the margin that is drawn.
 */
#include "editor/equation_image.h"

#include <algorithm>

#include "core/model/ceq.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "platform/dc/cairo_dc.h"

// The extent is relative to the box's left and top: with box.left 10 and extent.left -3 the ink
// starts at 7, and the smaller of 10 and 7 is taken.
myrect equation_ink_bounds(const ceq& root) {
  const myrect& b = root.box;
  const myrect& e = root.extent;
  return myrect(std::min(b.left, b.left + e.left), std::min(b.top, b.top + e.top), std::max(b.right, b.left + e.right),
                std::max(b.bottom, b.top + e.bottom));
}

// The zoom and both flags stay set on the document afterwards; a caller that needs the old values
// must restore them and lay out again.
void lay_out_for_image(ceqn_editor& doc, int32_t zoom, bool slots, bool marks) {
  doc.zoom = doc.layout_zoom = zoom;
  doc.show_empty_slots = slots ? 1 : 0;
  doc.screen_marks = marks ? 1 : 0;
  doc.relayout(doc.root);
}

// Widened to 64 bits before subtracting, so that huge bounds reach the caller's size limit without
// overflowing.
std::pair<int64_t, int64_t> equation_image_size(const ceq& root, int32_t margin) {
  const myrect r = equation_ink_bounds(root);
  return {int64_t(r.right) - r.left + 2 * int64_t(margin), int64_t(r.bottom) - r.top + 2 * int64_t(margin)};
}

std::unique_ptr<vq::platform::cairo_dc> draw_equation_image(ceqn_editor& doc, int32_t margin, int32_t max_side,
                                                            vq_colorref background) {
  if (!doc.root) return nullptr;
  const auto [w, h] = equation_image_size(*doc.root, margin);
  if (w <= 0 || h <= 0 || w > max_side || h > max_side) return nullptr;
  const int32_t width = int32_t(w), height = int32_t(h);
  auto dc = std::make_unique<vq::platform::cairo_dc>(width, height);
  if (background != vq::platform::rgb(255, 255, 255))
    dc->fill_rect({0, 0, width, height}, vq::platform::solid_brush(background));
  // Glyph cells overlap (accents above their character): text must not
  // paint its cell background over what was drawn before.
  dc->set_bk_mode(vq::platform::background_mode::transparent);
  // Nodes whose box lies off the picture still draw when their ink may reach
  // into it.
  const myrect ink = equation_ink_bounds(*doc.root);
  ceqn_draw renderer;
  renderer.set_editor(&doc);
  // The offset moves the ink's corner to the margin: with ink.left -3 and margin 5 it is 8, and -3
  // + 8 = 5.
  renderer.draw_node_plain(*dc, doc.root, {margin - ink.left, margin - ink.top},
                           myrect(-width, -height, 2 * width, 2 * height));
  return dc;
}
