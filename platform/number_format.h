#pragma once
// Locale-free number text. Output and parsing are the same whatever setlocale() was
// called with: the decimal separator is always '.', there is never a thousands group.
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vq::platform {

// The printf forms the native text uses.
std::string format_int(std::int64_t v);                 // "%d"
std::string format_uint(std::uint64_t v);               // "%u"
std::string format_g(double v, int precision = 6);      // "%g", "%.4g" (precision 4)
std::string format_fixed(double v, int precision = 6,   // "%f", "%2.1f" (width 2, precision 1)
                         int width = 0);

// Shortest text that reads back as exactly the same value, in plain decimal notation
// (never an exponent: 1000.0f gives "1000", 1e-7f "0.0000001"). Non-finite values give
// "nan", "inf" or "-inf", which parse_double/parse_float read back.
std::string format_shortest(float v);
std::string format_shortest(double v);

// printf-compatible formatting that ignores the locale. Supports the flags "-+ 0#",
// width and precision (digits or '*'), the length modifiers hh h l ll z j t and the
// conversions d i u o x X c s f F e E g G p %. An unknown conversion is copied as text.
std::string format_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string vformat_printf(const char* format, std::va_list args);

// Parsing. The whole text must be a number (no spaces, an optional leading '+' or '-');
// anything else, or a value out of range, gives nullopt.
std::optional<std::int32_t> parse_int32(std::string_view text);
std::optional<std::int64_t> parse_int64(std::string_view text);
std::optional<double> parse_double(std::string_view text);
std::optional<float> parse_float(std::string_view text);

// Reads the longest number at the start of text, as strtod would but locale-free:
// returns the count of characters used (0 when text does not start with a number).
std::size_t parse_double_prefix(std::string_view text, double& value);
std::size_t parse_int64_prefix(std::string_view text, std::int64_t& value);

}  // namespace vq::platform
