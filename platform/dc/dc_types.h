#pragma once
// Small value records of the device-context interface. Coordinates are int32
// logical units (device units offset by the window and viewport origins).
#include <cstdint>

#include "platform/dc/color.h"

namespace vq::platform {

struct ipoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const ipoint&) const = default;
};

// Left/top inclusive, right/bottom exclusive, as GDI fills rectangles.
struct irect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  bool operator==(const irect&) const = default;
  bool empty() const { return right <= left || bottom <= top; }
};

// The smallest rectangle holding both (an empty one holds nothing).
inline irect united(const irect& a, const irect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
          a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
}

enum class pen_style : std::uint8_t { solid, dotted, none };

// Width 0 is a hairline: one device pixel whatever the mapping.
struct pen {
  pen_style style = pen_style::solid;
  std::int32_t width = 0;
  vq_colorref color = 0;
  bool operator==(const pen&) const = default;
};

enum class brush_style : std::uint8_t { solid, hollow };

struct brush {
  brush_style style = brush_style::solid;
  vq_colorref color = 0xFFFFFF;
  bool operator==(const brush&) const = default;
};

constexpr pen solid_pen(vq_colorref c, std::int32_t width = 0) { return {pen_style::solid, width, c}; }
constexpr pen dotted_pen(vq_colorref c) { return {pen_style::dotted, 0, c}; }
constexpr pen null_pen() { return {pen_style::none, 0, 0}; }
constexpr brush solid_brush(vq_colorref c) { return {brush_style::solid, c}; }
constexpr brush hollow_brush() { return {brush_style::hollow, 0}; }

// Mix of a pen or brush with what is already drawn: copy, or not-xor
// (~(source ^ destination)), which drawn twice restores the pixels.
enum class mix_mode : std::uint8_t { copy, not_xor };

enum class background_mode : std::uint8_t { opaque, transparent };

}  // namespace vq::platform
