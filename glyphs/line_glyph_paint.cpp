/*
 * Draws line-built glyphs through one device context, with a brush and pen of a single colour held
 * for the life of the object. Bars and figures go through trace, which records a closed path, and
 * are then filled, or stroked and filled; plain lines use the pen directly.
 */
#include "glyphs/line_glyph_paint.h"

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/services/metafile_state.h"
#include "elements/element_paint.h"

int32_t glyph_stroke(const ceq* node) { return node && node->value > 1 ? node->value : 1; }

// color_ is declared ahead of brush_ and pen_, which are built from it, so that order must stay.
line_glyph_paint::line_glyph_paint(vq::platform::dc& dc, const ceqn& doc, const ceq* node,
                                   int32_t pen_width)
    : dc_(dc),
      color_(element_color(doc, node ? node->color : 0, dc.text_color())),
      brush_(dc, vq::platform::solid_brush(color_)),
      pen_(dc, vq::platform::solid_pen(color_, pen_width)) {}

void line_glyph_paint::line(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  dc_.move_to(x0, y0);
  dc_.line_to(x1, y1);
}

void line_glyph_paint::fill_bar(int32_t l, int32_t t, int32_t r, int32_t b) {
  const vq::platform::ipoint corners[] = {{l, t}, {r, t}, {r, b}, {l, b}};
  fill_figure(corners);
}

// Reads points[0] unchecked; both callers turn away spans of fewer than two points.
void line_glyph_paint::trace(std::span<const vq::platform::ipoint> points) {
  dc_.begin_path();
  dc_.move_to(points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) dc_.line_to(points[i].x, points[i].y);
  dc_.line_to(points[0].x, points[0].y);  // the figure closes on its first point
  dc_.end_path();
}

void line_glyph_paint::fill_figure(std::span<const vq::platform::ipoint> points) {
  if (points.size() < 2) return;
  trace(points);
  dc_.fill_path();
}

void line_glyph_paint::stroke_and_fill_figure(std::span<const vq::platform::ipoint> points) {
  if (points.size() < 2) return;
  trace(points);
  dc_.stroke_and_fill_path();
}
