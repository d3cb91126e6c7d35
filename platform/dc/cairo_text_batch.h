#pragma once
// Glyphs waiting to go to cairo, a cairo_show_glyphs call per font and
// colour: every call pays cairo's fixed cost (state, pattern, compositor,
// clip) again.
//
// Two rules keep every pixel as glyph-by-glyph drawing makes it:
// - Cairo composites the glyphs of one call one after another only while each
//   glyph's device box misses the union of the boxes before it; otherwise it
//   adds them into a mask first and overlapping pixels come out different. A
//   glyph whose box meets its batch's union shows that batch first.
// - Batches of different fonts or colours are shown in any order, so a glyph
//   may not share a pixel with a glyph waiting in another batch: a glyph
//   reaching another batch's pixels shows that batch first. Other drawing
//   likewise shows first the batches whose pixels it may reach.
// The boxes are cairo's grown a little, never smaller.
#include <cstdint>
#include <optional>
#include <vector>

#include <cairo.h>

#include "platform/dc/cairo_damage.h"
#include "platform/dc/color.h"

namespace vq::platform {

// A device box in cairo's fixed units (1/256 pixel).
struct fixed_box {
  std::int64_t left = 0, top = 0, right = 0, bottom = 0;
};

// The box of a glyph's ink (cairo's extents of the glyph, taken at its
// position), rounded outwards to cover the box cairo itself computes.
fixed_box glyph_box(const cairo_text_extents_t& ink);

class cairo_text_batch {
 public:
  bool empty() const { return waiting_ == 0; }
  // Adds a glyph of `font` (which must stay alive until shown) with the ink
  // `ink`, showing on cr first whatever batch the rules above require.
  void add(cairo_t* cr, cairo_scaled_font_t* font, vq_colorref color, const cairo_glyph_t& glyph,
           const cairo_text_extents_t& ink);
  // Shows every waiting glyph (cr keeps the last batch's font and colour).
  void flush(cairo_t* cr);
  // Shows the batches whose pixels the device box `ink` may reach (all of
  // them when it is not known), before something is painted there.
  void flush_under(cairo_t* cr, const std::optional<device_box>& ink);

 private:
  struct batch {
    cairo_scaled_font_t* font = nullptr;
    vq_colorref color = 0;
    std::vector<cairo_glyph_t> glyphs;
    fixed_box boxes;   // union of the glyphs' boxes
    fixed_box pixels;  // union of the pixels they may touch, one more around
  };
  void show(cairo_t* cr, batch& b);

  std::vector<batch> batches_;  // emptied ones are kept for reuse
  std::size_t waiting_ = 0;     // glyphs in all batches
};

}  // namespace vq::platform
