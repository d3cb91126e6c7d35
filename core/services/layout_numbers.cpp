/*
 * Turns layout lengths into whole numbers within the int32 range and fixes the layout resolution
 * at 72.
 */
#include "core/services/layout_numbers.h"

#include <cmath>
#include <limits>

std::int32_t round_to_int(double x) {
  const double v = x + 0.5;
  // NaN fails both comparisons below and would reach the cast.
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);  // truncates toward zero
}

std::int32_t get_layout_dpi_x() { return 72; }

std::int32_t get_layout_dpi_y() { return 72; }
