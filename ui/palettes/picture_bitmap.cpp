/*
 * Copies a cairo image into a wxBitmap pixel by pixel, dropping the top byte of each pixel, and
 * rescales it on request.
 */
#include "ui/palettes/picture_bitmap.h"

#include <cairo.h>
#include <wx/image.h>

#include "platform/dc/cairo_dc.h"

wxBitmap bitmap_of(const vq::platform::cairo_dc& image, float scale) {
  cairo_surface_t* s = image.surface();
  // Cairo requires a flush before the pixels are read directly, or pending drawing could be
  // missed.
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  wxImage out(w, h);
  unsigned char* rgb = out.GetData();
  for (int y = 0; y < h; ++y) {
    // Source rows start a stride apart and may be padded, while the wxImage data is packed.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      // The shifts pick red, green and blue: 0xFF102030 gives 10, 20, 30 in hex.
      const std::uint32_t p = row[x];
      *rgb++ = static_cast<unsigned char>(p >> 16);
      *rgb++ = static_cast<unsigned char>(p >> 8);
      *rgb++ = static_cast<unsigned char>(p);
    }
  }
  if (scale != 1.0f) out.Rescale(static_cast<int>(w * scale), static_cast<int>(h * scale), wxIMAGE_QUALITY_HIGH);
  return wxBitmap(out);
}
