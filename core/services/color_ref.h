#pragma once
// Colours as the engine stores them: vq_colorref is 0x00BBGGRR, red in the low byte
// (the layout of a Windows COLORREF, which stored files rely on). The type itself is
// the one the drawing contexts take (platform/dc/color.h).
#include <cstdint>

#include "platform/dc/color.h"

constexpr vq_colorref vq_rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return vq::platform::rgb(r, g, b);
}
constexpr std::uint8_t vq_get_r(vq_colorref c) { return vq::platform::red_of(c); }
constexpr std::uint8_t vq_get_g(vq_colorref c) { return vq::platform::green_of(c); }
constexpr std::uint8_t vq_get_b(vq_colorref c) { return vq::platform::blue_of(c); }
