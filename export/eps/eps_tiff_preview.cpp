/*
 * Draws the equation into Cairo pictures and saves the EPS preview as TIFF. The render functions
 * set the zoom through a picture_render_scope, work out a pixel size from the ink or from the EPS
 * box, and hand size and origin to draw_picture, which paints the background and then the nodes.
 * The scope has to outlive the drawing, since measuring and drawing must happen at the same zoom.
 * The TIFF writer then copies the finished surface row by row.
 */
#include "export/eps/eps_tiff_preview.h"

#include <cairo.h>
#include <tiffio.h>

#include <algorithm>
#include <vector>

#include "core/model/ceq.h"
#include "core/services/display_color.h"
#include "core/services/layout_numbers.h"
#include "editor/ceqn_draw.h"
#include "editor/picture_render_scope.h"
#include "editor/ceqn_editor.h"
#include "editor/equation_image.h"
#include "export/eps/eps_geometry.h"
#include "platform/dc/cairo_dc.h"

namespace {

// Closes the file on every return path, also after a failed row. unique_ptr does not call it for a
// null handle.
struct tiff_closer {
  void operator()(TIFF* t) const { TIFFClose(t); }
};

// The document's background colour under the whole picture; without one the
// picture stays white.
void fill_background(vq::platform::cairo_dc& dc, const ceqn_editor& doc, int32_t width, int32_t height) {
  color_unit_t color{};
  // Colour numbers below 2 count as no background, as does a number the document cannot find.
  if (doc.background_color < 2 || !doc.find_color(doc.background_color, color)) return;
  const vq_colorref c = filter_display_color(color.screen);
  dc.set_bk_color(c);
  dc.fill_rect({0, 0, width, height}, vq::platform::solid_brush(c));
}

// The laid-out equation on a picture of width x height, its origin at `origin`,
// the document's background under all of it. Null for a picture too large,
// measured before its pixels are taken.
std::unique_ptr<vq::platform::cairo_dc> draw_picture(ceqn_editor& doc, int32_t width, int32_t height,
                                                     mypoint origin) {
  if (width <= 0 || height <= 0 || picture_too_large(width, height)) return nullptr;
  auto dc = std::make_unique<vq::platform::cairo_dc>(width, height);
  fill_background(*dc, doc, width, height);
  // Keeps text from painting its own background boxes over the fill.
  dc->set_bk_mode(vq::platform::background_mode::transparent);
  ceqn_draw renderer;
  renderer.set_editor(&doc);
  // The rectangle reaches one whole picture beyond each edge: for 300 x 100 it runs from -300 to
  // 600 across and from -100 to 200 down.
  renderer.draw_node_plain(*dc, doc.root, origin, myrect(-width, -height, 2 * width, 2 * height));
  return dc;
}

}  // namespace

std::pair<int64_t, int64_t> equation_picture_size(ceqn_editor& doc, int32_t zoom, int32_t margin) {
  if (!doc.root) return {0, 0};
  picture_render_scope scope(doc, zoom);
  return equation_image_size(*doc.root, margin);
}

std::unique_ptr<vq::platform::cairo_dc> render_equation_picture(ceqn_editor& doc, int32_t zoom, int32_t margin) {
  if (!doc.root) return nullptr;
  picture_render_scope scope(doc, zoom);
  const myrect r = equation_ink_bounds(*doc.root);
  const auto [width, height] = equation_image_size(*doc.root, margin);
  // Checked on the 64-bit sizes, before they are narrowed to int32_t for drawing.
  if (picture_too_large(width, height)) return nullptr;
  // Shifts the ink so that it starts at the margin: with r.left = -5 and margin 10 the origin is
  // 15, and the ink begins at 10.
  return draw_picture(doc, int32_t(width), int32_t(height), {margin - r.left, margin - r.top});
}

std::unique_ptr<vq::platform::cairo_dc> render_framed_equation_picture(ceqn_editor& doc, int32_t zoom,
                                                                       const myrect& frame) {
  if (!doc.root) return nullptr;
  picture_render_scope scope(doc, zoom);
  const myrect r = equation_ink_bounds(*doc.root);
  const auto [width, height] = equation_image_size(*doc.root, 0);
  const int64_t framed_width = width + frame.left + frame.right;
  const int64_t framed_height = height + frame.top + frame.bottom;
  // The equation's own size is tested as well, because a frame would give even an empty equation a
  // positive total.
  if (width <= 0 || height <= 0 || picture_too_large(framed_width, framed_height)) return nullptr;
  auto equation = draw_picture(doc, int32_t(width), int32_t(height), {-r.left, -r.top});
  // Without a frame the drawn picture is returned as it is, which saves a second surface and a
  // copy.
  if (!equation || (frame.left == 0 && frame.top == 0 && frame.right == 0 && frame.bottom == 0)) return equation;
  auto framed = std::make_unique<vq::platform::cairo_dc>(int32_t(framed_width), int32_t(framed_height));
  if (!framed->bit_blt(frame.left, frame.top, int32_t(width), int32_t(height), *equation, 0, 0)) return nullptr;
  return framed;
}

int32_t eps_preview_zoom(const myrect& box_points, int32_t zoom) {
  // The longer side in pixels at a zoom, rounded in the same way as the size in
  // render_eps_preview_picture, so that the bound holds for the picture really made.
  const auto side = [&](int32_t at) {
    const double scale = at / 100.0;
    return std::max(round_to_int(box_points.width() * scale), round_to_int(box_points.height() * scale));
  };
  // A box of 3000 x 1000 points at 100 percent has 3000 pixels. 100 * 2000 / 3000 gives 66, whose
  // side is 1980 and fits; 67 would give 2010. The product is taken in 64 bits so that it cannot
  // overflow, and a very long box can end at 0.
  const int32_t longest = side(zoom);
  if (longest <= k_max_preview_side) return zoom;
  // The zoom that brings the longer side to the bound, then down past the rounding.
  int32_t smaller = int32_t(int64_t(zoom) * k_max_preview_side / longest);
  while (smaller > 0 && side(smaller) > k_max_preview_side) --smaller;
  return smaller;
}

std::unique_ptr<vq::platform::cairo_dc> render_eps_preview_picture(ceqn_editor& doc, int32_t zoom) {
  if (!doc.root || zoom <= 0) return nullptr;
  // The box in whole points with the margins, as the EPS page holds it.
  const myrect box = compute_eps_bounding_box(doc);
  zoom = eps_preview_zoom(box, zoom);
  // Zero means that the box is too large even at 1 percent.
  if (zoom <= 0) return nullptr;
  const double scale = zoom / 100.0;
  // Opened only after the zoom has been lowered, so the equation is drawn at the same zoom as the
  // picture is sized.
  picture_render_scope scope(doc, zoom);
  // The negated origin brings the box's top left corner to pixel (0, 0): box.left = -2 at 150
  // percent gives an origin of 3.
  return draw_picture(doc, round_to_int(box.width() * scale), round_to_int(box.height() * scale),
                      {-round_to_int(box.left * scale), -round_to_int(box.top * scale)});
}

bool write_eps_tiff_preview(ceqn_editor& doc, const std::filesystem::path& path, int32_t zoom) {
  const std::unique_ptr<vq::platform::cairo_dc> dc = render_eps_preview_picture(doc, zoom);
  if (!dc) return false;
  cairo_surface_t* s = dc->surface();
  // Cairo requires a flush before the pixels are read directly, so that pending drawing has
  // reached them.
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s);
  const int h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  // Opened only once the picture exists, so a failed rendering leaves a file already at the path
  // untouched.
  std::unique_ptr<TIFF, tiff_closer> tif(TIFFOpen(path.c_str(), "w"));
  if (!tif || !data) return false;
  TIFFSetField(tif.get(), TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(w));
  TIFFSetField(tif.get(), TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(h));
  TIFFSetField(tif.get(), TIFFTAG_SAMPLESPERPIXEL, 3);
  TIFFSetField(tif.get(), TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tif.get(), TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tif.get(), TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif.get(), TIFFTAG_COMPRESSION, COMPRESSION_NONE);
  // The whole image is a single strip. The tags have to be set before the first row is written.
  TIFFSetField(tif.get(), TIFFTAG_ROWSPERSTRIP, static_cast<uint32_t>(h));
  std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
  for (int y = 0; y < h; ++y) {
    // Cairo's native ARGB32 words, opaque here: B, G, R, A in memory.
    const auto* px = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      // Shifting the 32-bit word gives the same channels in either byte order: 0xFF336699 is
      // written as 33, 66, 99 in hex, and the alpha byte is dropped.
      row[3 * x] = static_cast<unsigned char>((px[x] >> 16) & 0xFF);
      row[3 * x + 1] = static_cast<unsigned char>((px[x] >> 8) & 0xFF);
      row[3 * x + 2] = static_cast<unsigned char>(px[x] & 0xFF);
    }
    if (TIFFWriteScanline(tif.get(), row.data(), static_cast<uint32_t>(y), 0) < 0) return false;
  }
  return true;
}
