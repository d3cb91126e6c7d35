#include "platform/dc/cairo_text_batch.h"

#include <algorithm>
#include <cmath>

#include "platform/dc/cairo_paint.h"

namespace vq::platform {
namespace {

// More batches waiting than this: all are shown.
constexpr std::size_t k_most_batches = 8;

bool meets(const fixed_box& a, const fixed_box& b) {
  return a.right > b.left && a.left < b.right && a.bottom > b.top && a.top < b.bottom;
}

void grow(fixed_box& u, const fixed_box& b) {
  u.left = std::min(u.left, b.left);
  u.top = std::min(u.top, b.top);
  u.right = std::max(u.right, b.right);
  u.bottom = std::max(u.bottom, b.bottom);
}

// Whole pixels around the box and one more each side (the glyph's image may
// round its ink out to whole pixels).
fixed_box pixels_of(const fixed_box& b) {
  const auto down = [](std::int64_t v) { return (v >= 0 ? v / 256 : -((-v + 255) / 256)) * 256 - 256; };
  const auto up = [](std::int64_t v) { return (v >= 0 ? (v + 255) / 256 : -(-v / 256)) * 256 + 256; };
  return {down(b.left), down(b.top), up(b.right), up(b.bottom)};
}

// Cairo rounds each edge to the nearest 1/256; floor/ceil and one unit more
// keep a box around cairo's whatever the rounding of the sums.
fixed_box fixed_around(double x1, double y1, double x2, double y2) {
  const auto lo = [](double v) { return static_cast<std::int64_t>(std::floor(v * 256)) - 1; };
  const auto hi = [](double v) { return static_cast<std::int64_t>(std::ceil(v * 256)) + 1; };
  return {lo(x1), lo(y1), hi(x2), hi(y2)};
}

}  // namespace

fixed_box glyph_box(const cairo_text_extents_t& ink) {
  return fixed_around(ink.x_bearing, ink.y_bearing, ink.x_bearing + ink.width, ink.y_bearing + ink.height);
}

void cairo_text_batch::show(cairo_t* cr, batch& b) {
  if (b.glyphs.empty()) return;
  cairo_set_scaled_font(cr, b.font);
  set_source(cr, b.color);
  cairo_show_glyphs(cr, b.glyphs.data(), static_cast<int>(b.glyphs.size()));
  waiting_ -= b.glyphs.size();
  b.glyphs.clear();
}

void cairo_text_batch::add(cairo_t* cr, cairo_scaled_font_t* font, vq_colorref color, const cairo_glyph_t& glyph,
                           const cairo_text_extents_t& ink) {
  cairo_text_extents_t at = ink;
  at.x_bearing += glyph.x;
  at.y_bearing += glyph.y;
  const fixed_box box = glyph_box(at);
  const fixed_box pixels = pixels_of(box);
  batch* home = nullptr;
  for (batch& b : batches_) {
    if (b.glyphs.empty()) continue;
    const bool mine = b.font == font && b.color == color;
    if (mine ? meets(box, b.boxes) : meets(pixels, b.pixels)) {
      show(cr, b);
    } else if (mine) {
      home = &b;
    }
  }
  if (home == nullptr) {
    // A new batch, in an emptied one when there is one.
    for (batch& b : batches_) {
      if (b.glyphs.empty()) {
        home = &b;
        break;
      }
    }
    if (home == nullptr && batches_.size() >= k_most_batches) {
      flush(cr);
      home = &batches_.front();
    }
    if (home == nullptr) home = &batches_.emplace_back();
    *home = batch{font, color, std::move(home->glyphs), box, pixels};
  } else {
    grow(home->boxes, box);
    grow(home->pixels, pixels);
  }
  home->glyphs.push_back(glyph);
  ++waiting_;
}

void cairo_text_batch::flush(cairo_t* cr) {
  for (batch& b : batches_) show(cr, b);
}

void cairo_text_batch::flush_under(cairo_t* cr, const std::optional<device_box>& ink) {
  if (waiting_ == 0) return;
  if (!ink) {
    flush(cr);
    return;
  }
  const fixed_box box = fixed_around(ink->left, ink->top, ink->right, ink->bottom);
  for (batch& b : batches_)
    if (!b.glyphs.empty() && meets(box, b.pixels)) show(cr, b);
}

}  // namespace vq::platform
