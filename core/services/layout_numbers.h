#pragma once
// Rounding and resolution helpers of the layout code.
#include <cstdint>

// The value plus 0.5, truncated toward zero: 2.5 gives 3, -2.7 gives -2, -0.5 gives 0.
// The sum is taken in double, as the layout's C arithmetic did. Values beyond the
// int32 range are clamped to it and NaN gives 0, so that a broken length never turns
// into undefined behaviour.
std::int32_t round_to_int(double x);

// Layout resolution in dots per inch, horizontal and vertical: always 72, so a device
// length scaled by it over 72 is unchanged (device units are points at 100 % zoom).
std::int32_t get_layout_dpi_x();
std::int32_t get_layout_dpi_y();
