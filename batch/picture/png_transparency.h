#pragma once
// Equation pictures are rendered on white. Before a PNG picture receives its
// equation data, its white background is made transparent: every pixel gets
// an alpha value from its luminance, so the background disappears and the
// anti-aliased edges fade out; the file is written again with the resolution
// of the "PNGRes" setting.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

// Reads the PNG at `path`, processes it with percent 200 and writes it back.
// False, with the file left as it was, when anything fails.
bool make_png_background_transparent(const std::filesystem::path& path);

// The fallback: the same picture with a tRNS chunk naming white as the
// transparent colour. False when the file is no readable PNG.
bool mark_png_white_transparent(const std::filesystem::path& path);

// A processed PNG file of the PNG file in `png`; nothing when the bytes are no
// PNG the library can read, or when encoding fails (never a truncated file).
std::optional<std::vector<uint8_t>> process_png_buffer(std::span<const uint8_t> png, int32_t percent);

// The alpha rule on rows of 8-bit red, green, blue, alpha pixels.
void set_alpha_from_luminance(uint8_t* rgba, size_t pixel_count, int32_t percent);
uint8_t alpha_from_luminance(uint8_t red, uint8_t green, uint8_t blue, int32_t percent);

// The "PNGRes" setting (dots per inch, default 72) as pixels per metre; 0
// when it lies outside 36 .. 1200 and no resolution chunk is written.
uint32_t png_pixels_per_metre();
