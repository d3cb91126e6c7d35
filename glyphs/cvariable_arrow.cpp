/*
 * Sizes the single arrows and harpoons and builds each as one closed figure, head and shaft
 * together. stretch_to turns the requested length and the scaled arrowhead outlines into a box at
 * (0, 0); draw reads the outlines again and fits the figure into the box as it then stands, so a
 * node has to be stretched first. The figures rely on the order of the outline points: point 2 is
 * the tip, the right outline runs from the shaft's upper edge to its lower one, and the left
 * outline runs the other way.
 */
#include "glyphs/cvariable_arrow.h"

#include <algorithm>
#include <vector>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/services/layout_numbers.h"
#include "core/services/metafile_state.h"
#include "editor/ceqn_editor.h"
#include "glyphs/arrowhead_outline.h"
#include "glyphs/glyph_length.h"
#include "glyphs/line_glyph_paint.h"

using vq::platform::ipoint;

namespace {

// The double arrow answers false, so draw takes the right outline as its own.
bool points_left(arrow_shape s) {
  return s == arrow_shape::left || s == arrow_shape::left_harpoon_up ||
         s == arrow_shape::left_harpoon_down;
}
bool is_harpoon(arrow_shape s) {
  return s != arrow_shape::left && s != arrow_shape::right && s != arrow_shape::both;
}
// Harpoons whose baseline takes the lower half of an odd height.
bool baseline_rounds_down(arrow_shape s) {
  return s == arrow_shape::left_harpoon_up || s == arrow_shape::right_harpoon_up ||
         s == arrow_shape::right_harpoon_down;
}

int32_t rnd(float v) { return round_to_int(v); }

// Places outline points in the glyph's box: a left head from the box's left
// edge, a right head ending at its right edge (outline units times s).
struct head_place {
  const arrowhead_outline& o;
  float s;
  float origin;   // left edge, or right edge minus the outline width
  float top;
  float x(int32_t i) const { return origin + static_cast<float>(o.point(i).x) * s; }
  float y(int32_t i) const { return top + static_cast<float>(o.point(i).y) * s; }
};

head_place left_head(const arrowhead_outline& o, float s, const myrect& box) {
  return {o, s, static_cast<float>(box.left), static_cast<float>(box.top)};
}
head_place right_head(const arrowhead_outline& o, float s, const myrect& box) {
  // An outline x equal to the width lands on the right edge: with right 100, width 400 and s 0.025
  // the origin is 90, and 90 + 10 is 100.
  return {o, s, static_cast<float>(box.right) - o.width() * s, static_cast<float>(box.top)};
}

// Left head (and shaft to `end_x` unless the head belongs to a double arrow):
// the shaft's lower edge ys is centred on the tip; the outline's last point
// takes the shaft's upper edge. `trunc_x` truncates the x of points 1 on (the
// metafile form).
void add_left_head(std::vector<ipoint>& out, const head_place& h, float ys, int32_t t,
                   bool trunc_x) {
  auto px = [&](int32_t i) { return trunc_x && i > 0 ? trunc_length(h.x(i)) : rnd(h.x(i)); };
  out.push_back({px(0), rnd(ys)});
  for (int32_t i = 1; i < h.o.last(); ++i) out.push_back({px(i), rnd(h.y(i))});
  // Subtracting t after rounding keeps the shaft exactly t units thick; rounding the two edges
  // separately could vary it by one.
  out.push_back({px(h.o.last()), rnd(ys) - t});
}

std::vector<ipoint> figure(arrow_shape shape, const arrowhead_outline& lo, const arrowhead_outline& ro,
                           float s, int32_t t, const myrect& box, bool metafile) {
  std::vector<ipoint> out;
  const int32_t l = box.left, top = box.top, r = box.right, bot = box.bottom;
  switch (shape) {
    case arrow_shape::right: {
      const head_place h = right_head(ro, s, box);
      // An odd thickness is split unevenly: for a tip at 10 and t 3 the shaft runs from 9 to 12,
      // while the left arrow, which starts from the lower edge, gets 8 to 11.
      const float ys = h.y(2) - static_cast<float>(t / 2);  // the shaft's upper edge
      out.push_back({rnd(h.x(0)), rnd(ys)});
      for (int32_t i = 1; i < ro.last(); ++i) out.push_back({rnd(h.x(i)), rnd(h.y(i))});
      out.push_back({rnd(h.x(ro.last())), rnd(ys) + t});
      out.push_back({l, rnd(ys) + t});
      out.push_back({l, rnd(ys)});
      break;
    }
    case arrow_shape::left: {
      const head_place h = left_head(lo, s, box);
      const float ys = h.y(2) + static_cast<float>(t / 2);  // the shaft's lower edge
      add_left_head(out, h, ys, t, metafile);
      out.push_back({r, rnd(ys) - t});
      out.push_back({r, rnd(ys)});
      break;
    }
    case arrow_shape::both: {
      const head_place hl = left_head(lo, s, box);
      const head_place hr = right_head(ro, s, box);
      const float ys = hl.y(2) + static_cast<float>(t / 2);
      add_left_head(out, hl, ys, t, metafile);
      // The left head ended on the shaft's upper edge, so the path goes on along that edge to the
      // right head; closing the figure draws the lower edge.
      out.push_back({rnd(hr.x(0)), rnd(ys) - t});
      for (int32_t i = 1; i < ro.last(); ++i) out.push_back({rnd(hr.x(i)), rnd(hr.y(i))});
      out.push_back({rnd(hr.x(ro.last())), rnd(ys)});
      break;
    }
    case arrow_shape::left_harpoon_up: {
      const head_place h = left_head(lo, s, box);
      out = {{rnd(h.x(2)), bot}, {rnd(h.x(3)), rnd(h.y(3))}, {rnd(h.x(4)), bot - t}, {r, bot - t}, {r, bot}};
      break;
    }
    case arrow_shape::left_harpoon_down: {
      const head_place h = left_head(lo, s, box);
      // The box holds only half a head, so the tip lies on its top edge and the barb is measured
      // from the tip, not from the outline's top.
      const float barb = static_cast<float>(top) +
                         static_cast<float>(lo.point(1).y - lo.point(2).y) * s;
      const int32_t d = metafile ? 1 : 0;  // the metafile figure lies one unit lower
      out = {{rnd(h.x(0)), top + t + d}, {rnd(h.x(1)), rnd(barb) + d}, {rnd(h.x(2)), top + d},
             {r, top + d}, {r, top + t + d}};
      break;
    }
    case arrow_shape::right_harpoon_up: {
      const head_place h = right_head(ro, s, box);
      out = {{rnd(h.x(0)), bot - t}, {rnd(h.x(1)), rnd(h.y(1))}, {rnd(h.x(2)), bot}, {l, bot}, {l, bot - t}};
      break;
    }
    case arrow_shape::right_harpoon_down: {
      const head_place h = right_head(ro, s, box);
      const float barb = static_cast<float>(top) +
                         static_cast<float>(ro.point(3).y - ro.point(2).y) * s;
      out = {{r, top}, {rnd(h.x(3)), rnd(barb)}, {rnd(h.x(4)), top + t}, {l, top + t}, {l, top}};
      break;
    }
  }
  return out;
}

}  // namespace

void cvariable_arrow::stretch_to(ceqn& doc, ceq* glyph, int32_t length) const {
  if (!glyph || glyph->kind != ceq_kind_variable || glyph->subtype != own_subtype() || !glyph->parent)
    return;
  const arrowhead_outline lo(doc.left_arrowhead);
  const arrowhead_outline ro(doc.right_arrowhead);
  const arrowhead_outline& own = points_left(shape_) ? lo : ro;
  int32_t h = 0;
  int32_t head = 0;
  if (shape_ == arrow_shape::both) {
    const float s = arrow_scale(doc, glyph, std::max(lo.design(), ro.design()));
    h = rnd(lo.height() * s);
    head = rnd((lo.width() + ro.width()) * s);
  } else {
    const float s = arrow_scale(doc, glyph, own.design());
    h = is_harpoon(shape_) ? rnd(0.5f * own.height() * s) : rnd(own.height() * s);
    head = rnd(own.width() * s);
  }
  if (h <= 1) h = 1;
  // A head wider than the length wins, so that it fits: length 5 and head 12 give 12. A design
  // size below 1 makes the scale 0, which leaves w to the length and h at 1.
  const int32_t w = std::max({length, 1, head});
  glyph->box.set(0, 0, w, h);
  glyph->extent = glyph->box;
  glyph->baseline = glyph->extent.top + (baseline_rounds_down(shape_) ? h / 2 : rnd(0.5f * h));
}

void cvariable_arrow::draw(vq::platform::dc& dc, ceqn_draw& /*renderer*/, ceqn_editor& doc,
                           ceq* node) const {
  if (!node) return;
  const arrowhead_outline lo(doc.left_arrowhead);
  const arrowhead_outline ro(doc.right_arrowhead);
  // The double arrow draws both heads at the right outline's scale.
  const bool left_outline = points_left(shape_);
  const arrowhead_outline& own = left_outline ? lo : ro;
  // The double arrow needs both outlines, the other shapes only their own; without them nothing is
  // drawn, though the node keeps its box.
  if (!own.drawable() || (shape_ == arrow_shape::both && !lo.drawable())) return;
  const float s = arrow_scale(doc, node, own.design());
  // The ends are swapped for the left outline because its point 0 is on the lower edge; in the
  // other order the difference would be negative and the thickness 0. Scaled ends at 4 and 7 give
  // 3 - 1 = 2.
  const int32_t t = left_outline
                        ? arrow_shaft_thickness(s, own.point(own.last()).y, own.point(0).y)
                        : arrow_shaft_thickness(s, own.point(0).y, own.point(own.last()).y);
  // The harpoons take T from points 0 and 4.
  const int32_t th = !is_harpoon(shape_) ? t
                     : left_outline ? arrow_shaft_thickness(s, own.point(4).y, own.point(0).y)
                                    : arrow_shaft_thickness(s, own.point(0).y, own.point(4).y);
  const bool metafile = is_drawing_metafile(dc);
  const std::vector<ipoint> pts = figure(shape_, lo, ro, s, th, node->box, metafile);
  line_glyph_paint paint(dc, doc, node, metafile ? 1 : 0);
  if (metafile) dc.polygon(pts);
  else paint.stroke_and_fill_figure(pts);
}
