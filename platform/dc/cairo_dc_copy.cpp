// Copies between cairo DCs: straight across between images of one format,
// through cairo otherwise.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <cairo.h>

#include "platform/dc/cairo_dc.h"
#include "platform/dc/cairo_dc_state.h"

namespace vq::platform {

bool cairo_dc::copy_pixels(const cairo_dc& src, ipoint from, ipoint to, std::int32_t w, std::int32_t h) {
  // Between two RGB images a copy is the bytes themselves (what pixman's blit
  // of the same format does); the part outside this image is left out.
  cairo_surface_t* a = src.s_->surface;
  cairo_surface_t* b = s_->surface;
  // A caller's context may carry a clip of its own.
  if (!s_->owns) return false;
  if (cairo_surface_get_type(a) != CAIRO_SURFACE_TYPE_IMAGE || cairo_surface_get_type(b) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(a) != CAIRO_FORMAT_RGB24 || cairo_image_surface_get_format(b) != CAIRO_FORMAT_RGB24) {
    return false;
  }
  const std::int32_t dl = std::max(0, -to.x), dt = std::max(0, -to.y);
  const std::int32_t dr = std::max(0, to.x + w - width()), db = std::max(0, to.y + h - height());
  const std::int32_t cw = w - dl - dr, ch = h - dt - db;
  if (cw <= 0 || ch <= 0) return true;
  cairo_surface_flush(a);
  cairo_surface_flush(b);
  const unsigned char* sp = cairo_image_surface_get_data(a);
  unsigned char* dp = cairo_image_surface_get_data(b);
  if (!sp || !dp) return false;
  const int ss = cairo_image_surface_get_stride(a), ds = cairo_image_surface_get_stride(b);
  for (std::int32_t row = 0; row < ch; ++row) {
    const unsigned char* from_row = sp + std::ptrdiff_t{from.y + dt + row} * ss + std::ptrdiff_t{from.x + dl} * 4;
    unsigned char* to_row = dp + std::ptrdiff_t{to.y + dt + row} * ds + std::ptrdiff_t{to.x + dl} * 4;
    std::memcpy(to_row, from_row, static_cast<size_t>(cw) * 4);
  }
  cairo_surface_mark_dirty_rectangle(b, to.x + dl, to.y + dt, cw, ch);
  s_->damage.add_user_rect(s_->cr, to.x + dl, to.y + dt, to.x + dl + cw, to.y + dt + ch, 0);
  return true;
}

bool cairo_dc::do_bit_blt(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, dc& source,
                          std::int32_t sx, std::int32_t sy) {
  auto* src = dynamic_cast<cairo_dc*>(&source);
  if (src == nullptr) return false;
  s_->flush_text();
  src->s_->flush_text();
  const ipoint from = src->to_device({sx, sy}), to = to_device({x, y});
  cairo_t* cr = s_->cr;
  // From another image, with every source pixel inside it and no scaling on
  // the way, straight across; otherwise through a copy, so that a DC may copy
  // from itself (scrolling) and pixels outside the source read as black.
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  const bool unscaled = m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0 && m.x0 == std::floor(m.x0) &&
                        m.y0 == std::floor(m.y0);
  const bool direct = unscaled && src != this && src->width() > 0 && from.x >= 0 && from.y >= 0 &&
                      std::int64_t{from.x} + w <= src->width() && std::int64_t{from.y} + h <= src->height();
  if (direct && m.x0 == 0 && m.y0 == 0 && !clip_region() && copy_pixels(*src, from, to, w, h)) return true;
  cairo_surface_t* copy = nullptr;
  if (!direct) {
    copy = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* c = cairo_create(copy);
    cairo_set_source_surface(c, src->surface(), -from.x, -from.y);
    cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
    cairo_paint(c);
    cairo_destroy(c);
  }
  cairo_save(cr);
  if (direct) {
    cairo_surface_flush(src->surface());
    cairo_set_source_surface(cr, src->surface(), to.x - from.x, to.y - from.y);
  } else {
    cairo_set_source_surface(cr, copy, to.x, to.y);
  }
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_rectangle(cr, to.x, to.y, w, h);
  s_->damage.add_fill(cr);
  cairo_fill(cr);
  cairo_restore(cr);
  if (copy) cairo_surface_destroy(copy);
  return true;
}

}  // namespace vq::platform
