#pragma once
// Number and length texts of the format bars and menus: the system's own
// rounding (a bias of 0.55 of the last digit), the picas-and-points form
// "<p>p<pt>", and the reading of a typed length.
#include <cstdint>
#include <string>
#include <string_view>

// `value` with at most `decimals` decimals, trailing zeros and a bare point
// removed; 0 gives "0"; a written sign takes the place of the integer digit 0
// ("+.5", "-.5").
std::string format_number(float value, std::int32_t decimals, bool plus_sign = false);
// For unit 6 (picas) the "%0dp%0d" form when the value is whole picas and points
// to 1/10000 of a pica, else format_number without a sign.
std::string format_size_text(float value, std::int32_t decimals, std::int32_t unit);
// "1p6" is 1.5 (picas and points); any other text is read as a number; "" gives 0.
float parse_length_text(std::string_view text);
