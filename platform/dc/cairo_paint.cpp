#include "platform/dc/cairo_paint.h"

#include <algorithm>
#include <cstdint>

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

// ~(colour ^ pixel) on every pixel the figure covers; drawn twice it restores them.
void not_xor(cairo_t* cr, cairo_surface_t* surface, const std::vector<figure>& figures,
             bool fill_form, const pen* p, vq_colorref colour) {
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* m = cairo_create(mask);
  // Same clip as the target: copy its clip rectangles.
  if (cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
      clip->status == CAIRO_STATUS_SUCCESS) {
    for (int i = 0; i < clip->num_rectangles; ++i) {
      const auto& r = clip->rectangles[i];
      cairo_rectangle(m, r.x, r.y, r.width, r.height);
    }
    cairo_clip(m);
    cairo_rectangle_list_destroy(clip);
  } else {
    cairo_rectangle_list_destroy(clip);
  }
  cairo_set_antialias(m, CAIRO_ANTIALIAS_NONE);
  build(m, figures, fill_form, p != nullptr ? pen_offset(*p) : 0.0);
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
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x)
      if (mdata[y * mstride + x] >= 128) row[x] = ~(src ^ row[x]) & 0xFFFFFFu;
  }
  cairo_surface_mark_dirty(surface);
  cairo_surface_destroy(mask);
}

}  // namespace

void paint(cairo_t* cr, cairo_surface_t* surface, bool xor_mix, const paint_job& job, cairo_damage* damage,
           cairo_text_batch* text) {
  const bool can_xor = xor_mix && cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE &&
                       cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
  if (can_xor && text) text->flush(cr);
  if (job.fill != nullptr && job.fill->style == brush_style::solid) {
    if (can_xor) {
      if (damage) damage->add_everything();
      not_xor(cr, surface, *job.figures, true, nullptr, job.fill->color);
    } else {
      build(cr, *job.figures, true, 0);
      before_painting(cr, fill_ink, damage, text);
      set_source(cr, job.fill->color);
      cairo_fill(cr);
    }
  }
  if (job.stroke != nullptr && job.stroke->style != pen_style::none) {
    if (can_xor) {
      if (damage) damage->add_everything();
      not_xor(cr, surface, *job.figures, false, job.stroke, job.stroke->color);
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
