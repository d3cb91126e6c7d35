#include "glyphs/cvariable_arrow_pair.h"
#include "core/services/metafile_state.h"
#include "glyphs/glyph_length.h"

#include <algorithm>
#include <vector>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/services/layout_numbers.h"
#include "editor/ceqn_editor.h"
#include "glyphs/arrowhead_outline.h"
#include "glyphs/line_glyph_paint.h"

using vq::platform::ipoint;

namespace {

int32_t rnd(float v) { return round_to_int(v); }

// Outline points placed from a head end: x = origin + x_outline x s,
// y = top + y_outline x s (device units, not yet rounded).
struct placed {
  const arrowhead_outline& o;
  float s, origin, top;
  float x(int32_t i) const { return origin + static_cast<float>(o.point(i).x) * s; }
  float y(int32_t i) const { return top + static_cast<float>(o.point(i).y) * s; }
};

// An arrow stroke: every outline point, the one at `shaft` moved to the
// shaft's far edge (y of point 0 plus `dy`), then the tail end `tail`.
std::vector<ipoint> arrow_stroke(const placed& p, int32_t shaft, int32_t dy, float tail) {
  std::vector<ipoint> out;
  const int32_t y0 = rnd(p.y(0));
  for (int32_t i = 0; i < p.o.count(); ++i)
    out.push_back(i == shaft ? ipoint{rnd(p.x(i)), y0 + dy} : ipoint{rnd(p.x(i)), rnd(p.y(i))});
  out.push_back({rnd(tail), y0 + dy});
  out.push_back({rnd(tail), y0});
  return out;
}

}  // namespace

void cvariable_arrow_pair::stretch_to(ceqn& doc, ceq* glyph, int32_t length) const {
  if (!glyph || glyph->kind != ceq_kind_variable || glyph->subtype != own_subtype() || !glyph->parent)
    return;
  const arrowhead_outline ro(doc.right_arrowhead);
  const float s = arrow_scale(doc, glyph, ro.design());
  int32_t w = 0;
  int32_t h = 0;
  if (!desc_.harpoons) {
    h = trunc_length(std::max(2.0f * ro.height() * s, 1.0f));
    w = trunc_length(std::max(static_cast<float>(std::max(length, 1)), ro.width() * s));
  } else {
    h = rnd(1.5f * ro.height() * s);
    if (h <= 1) h = 1;
    w = std::max({length, 1, rnd(ro.width() * s)});
  }
  glyph->box.set(0, 0, w, h);
  glyph->extent = glyph->box;
  glyph->baseline = glyph->extent.top + h / 2;
}

void cvariable_arrow_pair::draw(vq::platform::dc& dc, ceqn_draw& /*renderer*/, ceqn_editor& doc,
                                ceq* node) const {
  if (!node) return;
  const arrowhead_outline lo(doc.left_arrowhead);
  const arrowhead_outline ro(doc.right_arrowhead);
  if (!lo.drawable() || !ro.drawable()) return;
  const float s = arrow_scale(doc, node, ro.design());
  const float l = static_cast<float>(node->box.left), r = static_cast<float>(node->box.right);
  const float top = static_cast<float>(node->box.top), bot = static_cast<float>(node->box.bottom);
  // Head ends a, c and tail ends b, d of the right- and left-pointing strokes.
  const float ur = 1.25f * ro.width() * s, ul = 1.25f * lo.width() * s;
  const float a = desc_.upper_long ? r : r - 0.8f * ur;
  const float b = desc_.upper_long ? l : l + 1.2f * ur;
  const float c = desc_.lower_long ? l : l + 0.8f * ul;
  const float d = desc_.lower_long ? r : r - 1.2f * ul;
  const int32_t t = arrow_shaft_thickness(s, ro.point(0).y, ro.point(4).y);
  const bool metafile = is_drawing_metafile(dc);

  std::vector<ipoint> upper, lower;
  if (!desc_.harpoons) {
    const placed ru{ro, s, a - ro.width() * s, top};
    const placed lu{lo, s, c, static_cast<float>(rnd(bot - lo.height() * s))};
    // The shaft edge goes to point 4 on the screen, to the last point in a
    // metafile (the same point for five-point outlines).
    upper = arrow_stroke(ru, metafile ? ro.last() : std::min(4, ro.last()), t, b);
    lower = arrow_stroke(lu, metafile ? lo.last() : std::min(4, lo.last()), -t, d);
  } else {
    const placed ru{ro, s, a - ro.width() * s, top};
    const int32_t y2 = rnd(ru.y(2));
    upper = {{rnd(ru.x(2)), y2}, {rnd(b), y2}, {rnd(b), y2 - t}, {rnd(ru.x(0)), y2 - t},
             {rnd(ru.x(1)), rnd(ru.y(1))}};
    // The lower barb sits on the box's bottom edge.
    const placed lu{lo, s, c, static_cast<float>(rnd(bot - static_cast<float>(lo.point(1).y) * s))};
    const int32_t y0 = rnd(lu.y(0));
    lower = {{rnd(lu.x(0)), y0}, {rnd(lu.x(1)), rnd(lu.y(1))}, {rnd(lu.x(2)), y0 - t},
             {rnd(d), y0 - t}, {rnd(d), y0}};
  }
  line_glyph_paint paint(dc, doc, node, metafile ? 1 : 0);
  for (const auto* fig : {&upper, &lower}) {
    if (metafile) dc.polygon(*fig);
    else paint.stroke_and_fill_figure(*fig);
  }
}
