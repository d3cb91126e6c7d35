#pragma once
// Painting of the glyphs drawn with strokes and filled outlines (rules, bars,
// slashes, divisions, arrows, frames): the node's colour through the display
// filter as a solid brush and pen, selected for the object's lifetime and
// restored afterwards. On the screen the pen is a hairline and shapes are
// filled closed paths; into a metafile the strokes are lines of a wide pen.
// Coordinates are device units in the DC's logical space.
#include <cstdint>
#include <span>

#include "platform/dc/dc.h"

class ceq;
class ceqn;

// Stroke thickness of a line glyph: its value, at least 1 device unit.
int32_t glyph_stroke(const ceq* node);

class line_glyph_paint {
 public:
  // Selects a solid brush and a solid pen of the node's colour (the DC's text
  // colour when the document has no such colour id); the pen is `pen_width`
  // wide, 0 being a hairline.
  line_glyph_paint(vq::platform::dc& dc, const ceqn& doc, const ceq* node, int32_t pen_width);
  line_glyph_paint(const line_glyph_paint&) = delete;
  line_glyph_paint& operator=(const line_glyph_paint&) = delete;

  vq_colorref color() const { return color_; }

  // One straight line with the selected pen.
  void line(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
  // The rectangle l..r x t..b as a closed path, filled with the brush.
  void fill_bar(int32_t l, int32_t t, int32_t r, int32_t b);
  // The closed figure through the points as a path: filled, or filled and
  // outlined with the pen. Nothing for fewer than two points.
  void fill_figure(std::span<const vq::platform::ipoint> points);
  void stroke_and_fill_figure(std::span<const vq::platform::ipoint> points);

 private:
  void trace(std::span<const vq::platform::ipoint> points);

  vq::platform::dc& dc_;
  vq_colorref color_;
  vq::platform::selected_brush brush_;
  vq::platform::selected_pen pen_;
};
