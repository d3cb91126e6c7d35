#pragma once
// Pictures of an equation as rows of pixels, read from a cairo DC, a picture
// file or a clipboard bitmap, and held pixel by pixel to the render tool's
// picture of the same equation (editor/equation_image.h).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/myrect.h"
#include "platform/dc/color.h"

class CRasterImage;
namespace vq::platform {
class cairo_dc;
}

namespace vq::test {

struct rgb_pixel {
  int r = 255, g = 255, b = 255;
  int a = 255;  // 0: transparent (PNG only)
};
// The largest difference of a colour channel.
int distance(const rgb_pixel& a, const rgb_pixel& b);

// A picture as rows of pixels, top row first.
struct picture {
  int32_t width = 0, height = 0;
  std::vector<rgb_pixel> pixels;
  const rgb_pixel& at(int32_t x, int32_t y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

picture picture_of(const vq::platform::cairo_dc& dc);
// A device-independent bitmap keeps its bottom row first.
picture picture_of(const CRasterImage& image);
// A 24-bit device-independent bitmap as the clipboard holds it: the 40-byte
// header, then rows of 4-byte multiples, the bottom row first. Empty when it
// is none.
picture picture_of_dib(const std::vector<uint8_t>& dib);
// A PNG's colours as stored, each pixel with its alpha.
picture picture_of_png(const std::filesystem::path& path);
// A picture file of a raster format (raster_png, raster_bmp, ...); empty when
// it cannot be read.
picture picture_of_file(const std::filesystem::path& path, int32_t format);

// The part of a picture in (x, y, w, h), which must lie inside it.
picture crop(const picture& p, int32_t x, int32_t y, int32_t w, int32_t h);

// The render tool's picture of a native text laid out at `zoom` with
// `margin` units on every side: by default without the marks of invisible
// items and the frames of empty slots, as printing and pictures draw. `ink` is
// the laid-out root's box and ink moved out by the margin: its top-left, in
// the layout's units, is the picture's (0, 0); `box` is the root's box in the
// same units. Nothing when the text holds no equation.
struct tool_picture {
  picture pixels;
  myrect ink;
  myrect box;
};
std::optional<tool_picture> render_tool_picture(std::string_view native_text, int32_t zoom, int32_t margin = 0,
                                                bool slots = false, bool marks = false,
                                                vq_colorref background = vq::platform::rgb(255, 255, 255));

// How `actual` differs from `expected` placed with its top-left at (dx, dy)
// in it; outside `expected` the picture must show `outside`. A pixel differs
// when a channel differs by more than `tolerance`. Only the pixels of
// `actual` count.
struct picture_match {
  int64_t pixels = 0;
  int64_t differing = 0;
  // Pixels where `expected` shows `outside` and `actual` is not wholly
  // transparent, and where `expected` has dark ink (no channel above 128)
  // and `actual` is not wholly opaque: what a transparent PNG must not have.
  int64_t opaque_background = 0;
  int64_t transparent_ink = 0;
  double actual_brightness = 0, expected_brightness = 0;
  std::string describe() const;
};
picture_match compare_with(const picture& actual, const picture& expected, int32_t dx, int32_t dy, int tolerance,
                           rgb_pixel outside = {});

// How closely a picture of a kind follows the render tool's: a channel may
// differ by `tolerance`, and at most `share` of the pixels by more.
struct closeness {
  int tolerance;
  double share;
};
inline constexpr closeness k_lossless{0, 0.0};
// JPEG blurs the edges, coloured ones most; a GIF's palette takes the nearest
// of at most 256 colours for each anti-aliased grey.
inline constexpr closeness k_jpeg{96, 0.005};
inline constexpr closeness k_gif{48, 0.001};

// Whether an exported or copied picture is the tool's picture (drawn without
// a margin) inside the margin band `margins`, on white, or with `transparent`
// on a background that lets its white through and its dark ink not.
::testing::AssertionResult framed_like(const picture& p, const tool_picture& tool, const myrect& margins,
                                       closeness close, bool transparent);

// The native texts every picture road is held to: the render corpus and the
// export goldens that have a picture (the templates, the box fills, the
// hostile settings).
std::vector<std::filesystem::path> picture_corpus();

}  // namespace vq::test
