#pragma once
// Truncation of a computed length to whole device units, as the glyph sizing
// and drawing do it: toward zero, with values beyond the int32 range held at
// its ends and NaN giving 0, so that lengths from extreme settings never
// become undefined conversions.
#include <cmath>
#include <cstdint>
#include <limits>

inline int32_t trunc_length(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  if (v <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}
