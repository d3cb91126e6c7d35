/*
 * Sizes a left angle bracket to its content and draws it as a wedge, without a font glyph.
 * stretch_to takes height and baselines from fence_sizing and sets the width itself; it leaves the
 * node's value alone, so a fresh node with value 0 is drawn one unit thick. draw_wedge works from
 * the box, value and colour alone and serves both directions.
 */
#include "glyphs/cvariable_langle.h"

#include <algorithm>

#include "core/base/mychar.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/services/layout_numbers.h"
#include "core/services/metafile_state.h"
#include "editor/ceqn_editor.h"
#include "elements/element_paint.h"
#include "glyphs/fence_sizing.h"
#include "glyphs/glyph_fit.h"

const cvariable_langle cvariable_langle::instance;

namespace {
constexpr uint16_t k_minus_code = 45;
constexpr int32_t k_minus_slot = 3;
}  // namespace

ceq* cvariable_langle::make_node() { return make_glyph(9, 0, false); }

void cvariable_langle::stretch_to(ceqn& doc, ceq* g, ceq* content) const {
  if (!g || !g->parent || !content) return;
  const fence_sizing f = fence_sizing::of(doc, g, content);
  g->box.left = 0;
  g->box.top = 0;
  // In an unknown mode the bottom and the baselines keep their earlier values, but the width is
  // still set below.
  if (f.known_mode()) {
    const int32_t h = f.height(content, true);
    g->box.bottom = h;
    int32_t lo = 0;
    int32_t up = 0;
    if (f.mode == 4) {
      // Centred on the minus sign of the full-size group.
      mychar minus;
      minus.face = doc.get_font_name(k_minus_slot);
      minus.face_flags = doc.get_node_face_flags(g);
      minus.set_size(doc.get_node_font_size(g), false);
      minus.code = k_minus_code;
      minus.measure(static_cast<float>(doc.zoom));
      lo = ink_low(minus);
      up = ink_up(minus);
    }
    f.set_baselines(g, content, h, {}, lo, up);
  }
  // A quarter of the size wide; taller content widens it to a seventh of its ink height.
  const int32_t quarter = round_to_int((f.above + f.below) * 0.25f);
  // With above + below = 40 the quarter is 10; content 140 high widens it to 20, except in mode 5,
  // where it stays 10.
  const int32_t width = f.mode == 5 ? quarter : std::max(quarter, content->extent.height() / 7);
  g->box.right = width;
  g->extent = g->box;
}

void cvariable_langle::draw(vq::platform::dc& dc, ceqn_draw& /*renderer*/, ceqn_editor& doc,
                            ceq* node) const {
  draw_wedge(dc, doc, node, true);
}

void cvariable_langle::draw_wedge(vq::platform::dc& dc, ceqn_editor& doc, const ceq* node, bool left) {
  if (!node) return;
  // A value of 1 or less (negative included) draws one unit wide.
  const int32_t w = node->value > 1 ? node->value : 1;
  const bool metafile = is_drawing_metafile(dc);
  const vq_colorref color = element_color(doc, node->color, dc.text_color());
  vq::platform::selected_brush brush(dc, vq::platform::solid_brush(color));
  // The metafile pen carries the full thickness; on the screen the filled polygon does, and the
  // pen only outlines it.
  vq::platform::selected_pen pen(dc, vq::platform::solid_pen(color, metafile ? w : 0));
  const int32_t l = node->box.left;
  const int32_t t = node->box.top;
  const int32_t r = node->box.right;
  const int32_t b = node->box.bottom;
  const int32_t m = (t + b) / 2;
  if (metafile) {
    if (left)
      stroke(dc, {{r - w, t}, {l, m}, {r - w, b}});
    else
      stroke(dc, {{l + w, t}, {r, m}, {l + w, b}});
    return;
  }
  // The points run around the band, outer edge and inner edge w apart. A box of 0 to 10 by 0 to 40
  // with w 2 gives the left wedge (8,0), (10,0), (2,20), (10,40), (8,40), (0,20).
  const vq::platform::ipoint lwedge[] = {{r - w, t}, {r, t}, {l + w, m}, {r, b}, {r - w, b}, {l, m}};
  const vq::platform::ipoint rwedge[] = {{l, t}, {l + w, t}, {r, m}, {l + w, b}, {l, b}, {r - w, m}};
  dc.begin_path();
  dc.polygon(left ? std::span<const vq::platform::ipoint>(lwedge) : std::span<const vq::platform::ipoint>(rwedge));
  dc.end_path();
  dc.stroke_and_fill_path();
}
