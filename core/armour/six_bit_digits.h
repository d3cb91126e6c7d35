#pragma once
// The six-bit digits of the armoured text: three bytes to four digits, a digit
// being 48 + a six-bit value, bits grouped as Base64 groups them. The armoured
// set writes '<', '>', '@' and '\' as '(', ')', '*' and '|'.
#include <cstdint>

// The value of the digit '0'.
inline constexpr std::uint8_t k_digit_zero = 48;

// Digits that markup or the native text would take specially, and what stands
// for them in the armoured set. The stand-ins lie outside '0'..'o', so they
// never occur as digits.
struct digit_substitution {
  char digit;
  char stand_in;
};
inline constexpr digit_substitution k_digit_substitutions[] = {{'<', '('}, {'>', ')'}, {'@', '*'}, {'\\', '|'}};

enum class digit_set : std::uint8_t { plain, armoured };

// Writes the digits of `count` bytes (no terminator) and returns their number:
// 4 * (count / 3) plus 0, 2 or 3; the last digit of a short group is padded
// with zero bits.
std::int32_t pack_digits(const std::uint8_t* data, char* out, std::int32_t count, digit_set set);
