#include "platform/dc/cairo_paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace vq::platform {

void set_source(cairo_t* cr, vq_colorref c) {
  cairo_set_source_rgb(cr, red_of(c) / 255.0, green_of(c) / 255.0, blue_of(c) / 255.0);
}

namespace {

// Pixel value of a colour in an RGB24 image (0x00RRGGBB in native order).
std::uint32_t to_pixel(vq_colorref c) {
  return (std::uint32_t(red_of(c)) << 16) | (std::uint32_t(green_of(c)) << 8) | blue_of(c);
}

double pen_offset(const pen& p) { return (std::max(1, p.width) % 2 == 1) ? 0.5 : 0.0; }

void build(cairo_t* cr, const std::vector<figure>& figures, bool fill_form, double o) {
  cairo_new_path(cr);
  for (const auto& f : figures) f(cr, fill_form, o);
}

void apply_pen(cairo_t* cr, const pen& p) {
  cairo_set_line_width(cr, std::max(1, p.width));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  if (p.style == pen_style::dotted) {
    // GDI's dotted cosmetic pen: 3 pixels on, 3 off, from the first pixel.
    const double dash[] = {3.0, 3.0};
    cairo_set_dash(cr, dash, 2, 0);
  } else {
    cairo_set_dash(cr, nullptr, 0, 0);
  }
}

// ~(colour ^ pixel) on every pixel the figure covers; drawn twice it restores
// them. The figures are drawn, aliased, into a mask of their own ink box
// (within the image and the target's clip), and only that box is inverted:
// a caret line touches a few hundred pixels of a picture of half a million.
// Adds the box to `damage`.
void not_xor(cairo_t* cr, cairo_surface_t* surface, const std::vector<figure>& figures,
             bool fill_form, const pen* p, vq_colorref colour, cairo_damage* damage) {
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const double o = p != nullptr ? pen_offset(*p) : 0.0;
  // The ink box, in the image's pixels.
  cairo_save(cr);
  cairo_identity_matrix(cr);
  build(cr, figures, fill_form, o);
  if (p != nullptr) apply_pen(cr, *p);
  // A stroke's exact extents here, not the reach of a miter join that damage
  // tracking allows for: a two-pixel caret line would otherwise mask and scan
  // a box ten pixels wider on every side, or the view's whole width.
  const std::optional<device_box> ink = p != nullptr ? exact_stroke_ink(cr) : fill_ink(cr);
  cairo_new_path(cr);
  cairo_restore(cr);
  int x0 = 0, y0 = 0, x1 = w, y1 = h;
  if (ink) {
    x0 = std::max(x0, static_cast<int>(std::floor(std::max(ink->left, -1.0))));
    y0 = std::max(y0, static_cast<int>(std::floor(std::max(ink->top, -1.0))));
    x1 = std::min(x1, static_cast<int>(std::ceil(std::min(ink->right, w + 1.0))));
    y1 = std::min(y1, static_cast<int>(std::ceil(std::min(ink->bottom, h + 1.0))));
  }
  // The mask has the target's clip: its rectangles, which also bound the box.
  cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
  const bool clipped = clip->status == CAIRO_STATUS_SUCCESS;
  if (clipped) {
    double cx0 = w, cy0 = h, cx1 = 0, cy1 = 0;
    for (int i = 0; i < clip->num_rectangles; ++i) {
      const auto& r = clip->rectangles[i];
      cx0 = std::min(cx0, r.x);
      cy0 = std::min(cy0, r.y);
      cx1 = std::max(cx1, r.x + r.width);
      cy1 = std::max(cy1, r.y + r.height);
    }
    x0 = std::max(x0, static_cast<int>(std::floor(cx0)));
    y0 = std::max(y0, static_cast<int>(std::floor(cy0)));
    x1 = std::min(x1, static_cast<int>(std::ceil(cx1)));
    y1 = std::min(y1, static_cast<int>(std::ceil(cy1)));
  }
  if (x1 <= x0 || y1 <= y0) {
    cairo_rectangle_list_destroy(clip);
    return;
  }
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, x1 - x0, y1 - y0);
  cairo_surface_set_device_offset(mask, -x0, -y0);
  cairo_t* m = cairo_create(mask);
  if (clipped) {
    for (int i = 0; i < clip->num_rectangles; ++i) {
      const auto& r = clip->rectangles[i];
      cairo_rectangle(m, r.x, r.y, r.width, r.height);
    }
    cairo_clip(m);
  }
  cairo_rectangle_list_destroy(clip);
  cairo_set_antialias(m, CAIRO_ANTIALIAS_NONE);
  build(m, figures, fill_form, o);
  if (p != nullptr) {
    apply_pen(m, *p);
    cairo_stroke(m);
  } else {
    cairo_fill(m);
  }
  cairo_destroy(m);
  cairo_surface_flush(mask);
  cairo_surface_flush(surface);
  const unsigned char* mdata = cairo_image_surface_get_data(mask);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int mstride = cairo_image_surface_get_stride(mask), stride = cairo_image_surface_get_stride(surface);
  const std::uint32_t src = to_pixel(colour);
  for (int y = y0; y < y1; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    const unsigned char* mrow = mdata + (y - y0) * mstride;
    for (int x = x0; x < x1; ++x)
      if (mrow[x - x0] >= 128) row[x] = ~(src ^ row[x]) & 0xFFFFFFu;
  }
  cairo_surface_mark_dirty_rectangle(surface, x0, y0, x1 - x0, y1 - y0);
  cairo_surface_destroy(mask);
  if (damage) damage->add(device_box{double(x0), double(y0), double(x1), double(y1)});
}

}  // namespace

void paint(cairo_t* cr, cairo_surface_t* surface, bool xor_mix, const paint_job& job, cairo_damage* damage,
           cairo_text_batch* text) {
  const bool can_xor = xor_mix && cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE &&
                       cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
  if (can_xor && text) text->flush(cr);
  if (job.fill != nullptr && job.fill->style == brush_style::solid) {
    if (can_xor) {
      not_xor(cr, surface, *job.figures, true, nullptr, job.fill->color, damage);
    } else {
      build(cr, *job.figures, true, 0);
      before_painting(cr, fill_ink, damage, text);
      set_source(cr, job.fill->color);
      cairo_fill(cr);
    }
  }
  if (job.stroke != nullptr && job.stroke->style != pen_style::none) {
    if (can_xor) {
      not_xor(cr, surface, *job.figures, false, job.stroke, job.stroke->color, damage);
    } else {
      build(cr, *job.figures, false, pen_offset(*job.stroke));
      apply_pen(cr, *job.stroke);
      before_painting(cr, stroke_ink, damage, text);
      set_source(cr, job.stroke->color);
      cairo_stroke(cr);
    }
  }
  cairo_new_path(cr);
}

}  // namespace vq::platform
