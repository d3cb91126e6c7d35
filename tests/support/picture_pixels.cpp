/*
 * Brings pictures from a DC, a raster image, a clipboard bitmap or a file into one form, rows of
 * pixels from the top down, so that one comparison serves them all. The expected side comes from
 * render_tool_picture, which reads, lays out and draws a native text. framed_like then checks the
 * size with the margins and hands both pictures to compare_with, using the left and top margins as
 * the offset. The file and bitmap readers report failure as a picture of no width and no pixels.
 */
#include "tests/support/picture_pixels.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "batch/raster/CRasterImage.h"
#include "core/model/ceq.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "editor/equation_image.h"
#include "platform/dc/cairo_dc.h"
#include "tests/support/test_env.h"

namespace vq::test {

// Alpha is left out, so compare_with tests it separately. (10, 20, 30) against (12, 15, 30) gives
// 5.
int distance(const rgb_pixel& a, const rgb_pixel& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

picture picture_of(const vq::platform::cairo_dc& dc) {
  picture p{dc.width(), dc.height(), {}};
  p.pixels.reserve(size_t(p.width) * size_t(p.height));
  for (int32_t y = 0; y < p.height; ++y) {
    for (int32_t x = 0; x < p.width; ++x) {
      // A pixel the DC cannot give counts as white.
      const vq_colorref c = dc.pixel(x, y).value_or(0xFFFFFF);
      p.pixels.push_back({vq::platform::red_of(c), vq::platform::green_of(c), vq::platform::blue_of(c)});
    }
  }
  return p;
}

picture picture_of(const CRasterImage& image) {
  picture p{image.GetWidth(), image.GetHeight(), {}};
  p.pixels.reserve(size_t(p.width) * size_t(p.height));
  for (int32_t y = 0; y < p.height; ++y) {
    for (int32_t x = 0; x < p.width; ++x) {
      // The image counts y from the bottom: of 10 rows, the top one is y = 9. Red sits in bits 16
      // to 23 and blue in the lowest byte.
      const uint32_t c = image.GetPixelColor(x, p.height - 1 - y);
      p.pixels.push_back({int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)});
    }
  }
  return p;
}

picture picture_of_dib(const std::vector<uint8_t>& dib) {
  const auto int32_at = [&](size_t at) {
    // Low byte first. Each byte is widened to unsigned before its shift, so a high byte above 0x7F
    // cannot overflow an int; such a value comes out negative and is refused as a width or height
    // below.
    return int32_t(uint32_t(dib[at]) | uint32_t(dib[at + 1]) << 8 | uint32_t(dib[at + 2]) << 16 |
                   uint32_t(dib[at + 3]) << 24);
  };
  picture p;
  // The size is tested first, since the lambda and dib[14] read without bounds checks.
  if (dib.size() < 40 || dib[14] != 24) return p;
  p.width = int32_at(4);
  p.height = int32_at(8);
  if (p.width <= 0 || p.height <= 0) return {};
  // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15 and takes 16. The loop below
  // relies on the length check that follows.
  const size_t row = (size_t(p.width) * 3 + 3) / 4 * 4;
  if (dib.size() < 40 + row * size_t(p.height)) return {};
  for (int32_t y = 0; y < p.height; ++y) {
    const uint8_t* r = dib.data() + 40 + row * size_t(p.height - 1 - y);
    // The bytes of a pixel are stored blue, green, red.
    for (int32_t x = 0; x < p.width; ++x) p.pixels.push_back({r[3 * x + 2], r[3 * x + 1], r[3 * x]});
  }
  return p;
}

picture picture_of_png(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  // Set after the header is read, which fills in the file's own format, and before PNG_IMAGE_SIZE,
  // which depends on it. With alpha kept, the read below needs no background colour.
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return {};
  }
  picture p{int32_t(image.width), int32_t(image.height), {}};
  p.pixels.reserve(rgba.size() / 4);
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) p.pixels.push_back({rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]});
  return p;
}

picture picture_of_file(const std::filesystem::path& path, int32_t format) {
  // A PNG goes round CRasterImage, because that conversion leaves every alpha at 255.
  if (format == raster_png) return picture_of_png(path);
  CRasterImage image;
  if (image.LoadFile(path, format) != 1) return {};
  return picture_of(image);
}

picture crop(const picture& p, int32_t x, int32_t y, int32_t w, int32_t h) {
  // at() checks no bounds: in a picture 10 wide, column 10 of row 0 would silently give the first
  // pixel of row 1.
  picture out{w, h, {}};
  out.pixels.reserve(size_t(w) * size_t(h));
  for (int32_t row = y; row < y + h; ++row)
    for (int32_t column = x; column < x + w; ++column) out.pixels.push_back(p.at(column, row));
  return out;
}

std::optional<tool_picture> render_tool_picture(std::string_view native_text, int32_t zoom, int32_t margin,
                                                bool slots, bool marks, vq_colorref background) {
  ceqn_editor doc;
  if (!read_native_document(doc, native_text) || !doc.root) return std::nullopt;
  // Layout comes before drawing and before the ink bounds are taken, as both use the places it
  // sets.
  lay_out_for_image(doc, zoom, slots, marks);
  const auto dc = draw_equation_image(doc, margin, 20000, background);
  if (!dc) return std::nullopt;
  myrect ink = equation_ink_bounds(*doc.root);
  // With ink starting at 5 and a margin of 10, pixel 0 of the picture lies at -5 in the layout.
  ink.offset(-margin, -margin);
  return tool_picture{picture_of(*dc), ink, doc.root->box};
}

std::string picture_match::describe() const {
  char text[240];
  // The counts are cast because int64_t need not be the long long that %lld expects.
  std::snprintf(text, sizeof text,
                "%lld of %lld pixels differ; %lld of the background not transparent, %lld of the ink not opaque; "
                "mean brightness %.3f, the render tool's %.3f",
                static_cast<long long>(differing), static_cast<long long>(pixels),
                static_cast<long long>(opaque_background), static_cast<long long>(transparent_ink), actual_brightness,
                expected_brightness);
  return text;
}

picture_match compare_with(const picture& actual, const picture& expected, int32_t dx, int32_t dy, int tolerance,
                           rgb_pixel outside) {
  picture_match m;
  double actual_sum = 0, expected_sum = 0;
  for (int32_t y = 0; y < actual.height; ++y) {
    for (int32_t x = 0; x < actual.width; ++x) {
      // With dx = 10, column 10 of actual meets column 0 of expected, and column 9 falls outside.
      const int32_t ex = x - dx, ey = y - dy;
      const bool inside = ex >= 0 && ey >= 0 && ex < expected.width && ey < expected.height;
      const rgb_pixel& want = inside ? expected.at(ex, ey) : outside;
      const rgb_pixel& got = actual.at(x, y);
      ++m.pixels;
      // Each comparison adds 0 or 1. A difference equal to the tolerance still passes.
      m.differing += distance(got, want) > tolerance;
      m.opaque_background += distance(want, outside) == 0 && got.a != 0;
      // Lighter greys of smoothed edges are not counted, so they may be partly transparent.
      m.transparent_ink += std::max({want.r, want.g, want.b}) <= 128 && got.a != 255;
      actual_sum += got.r + got.g + got.b;
      expected_sum += want.r + want.g + want.b;
    }
  }
  // Scaled so that all white gives 1.0 and all black 0.0; an empty picture keeps zeros instead of
  // dividing by zero.
  if (m.pixels > 0) {
    m.actual_brightness = actual_sum / (3.0 * 255.0 * double(m.pixels));
    m.expected_brightness = expected_sum / (3.0 * 255.0 * double(m.pixels));
  }
  return m;
}

::testing::AssertionResult framed_like(const picture& p, const tool_picture& tool, const myrect& margins,
                                       closeness close, bool transparent) {
  const int32_t width = tool.pixels.width + margins.left + margins.right;
  const int32_t height = tool.pixels.height + margins.top + margins.bottom;
  if (p.width != width || p.height != height)
    return ::testing::AssertionFailure() << "a picture of " << p.width << " x " << p.height << " where the tool's with "
                                         << "the margins is " << width << " x " << height;
  const picture_match m = compare_with(p, tool.pixels, margins.left, margins.top, close.tolerance);
  // A count equal to the share passes: 0.005 of 10000 pixels allows 50, and a share of 0 allows
  // none.
  if (double(m.differing) > close.share * double(m.pixels) ||
      (transparent && (m.opaque_background != 0 || m.transparent_ink != 0)))
    return ::testing::AssertionFailure() << m.describe();
  return ::testing::AssertionSuccess();
}

std::vector<std::filesystem::path> picture_corpus() {
  // These come sorted by path; the export goldens follow in the order listed.
  std::vector<std::filesystem::path> texts = data_files({"render"}, ".vqf");
  // (The glyph golden holds glyphs alone, which take no width: it has no picture.)
  for (const char* name : {"templates_all.vqf", "box_fills.vqf", "hostile.vqf"})
    texts.push_back(data_dir() / "export" / name);
  return texts;
}

}  // namespace vq::test
