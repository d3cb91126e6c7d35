#pragma once
// Picture files that carry their equation: the rendered bitmap is encoded
// into a temporary file of the user-data Temporary folder, and the carrier is
// inserted from there into the target. The payload is the armoured text of
// the compressed native text.
#include <filesystem>
#include <string_view>

namespace vq::platform {
class cairo_dc;
}

// True when the target was written whole; the bitmap stays the caller's.
bool write_bmp_with_equation(const std::filesystem::path& target, const vq::platform::cairo_dc& bitmap,
                             std::string_view payload);
bool write_jpeg_with_equation(const std::filesystem::path& target, const vq::platform::cairo_dc& bitmap,
                              std::string_view payload);
bool write_gif_with_equation(const std::filesystem::path& target, const vq::platform::cairo_dc& bitmap,
                             std::string_view payload);
// Unless "PNGWhiteBackground" is on, the white background becomes transparent
// (by luminance, else by a tRNS chunk naming white).
bool write_png_with_equation(const std::filesystem::path& target, const vq::platform::cairo_dc& bitmap,
                             std::string_view payload);

// The bitmap as a 24-bit BMP, and as a GIF of at most 256 colours.
bool save_bitmap_as_bmp(const vq::platform::cairo_dc& bitmap, const std::filesystem::path& path);
bool save_bitmap_as_gif(const vq::platform::cairo_dc& bitmap, const std::filesystem::path& path);
