#pragma once
// Colours handed to a device context: 0x00BBGGRR, red in the low byte (the
// layout of a Windows COLORREF, which stored files and callers rely on).
#include <cstdint>

using vq_colorref = std::uint32_t;

namespace vq::platform {

constexpr vq_colorref rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return vq_colorref(r) | (vq_colorref(g) << 8) | (vq_colorref(b) << 16);
}
constexpr std::uint8_t red_of(vq_colorref c) { return std::uint8_t(c & 0xFF); }
constexpr std::uint8_t green_of(vq_colorref c) { return std::uint8_t((c >> 8) & 0xFF); }
constexpr std::uint8_t blue_of(vq_colorref c) { return std::uint8_t((c >> 16) & 0xFF); }

}  // namespace vq::platform
