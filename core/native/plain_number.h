#pragma once
// The common form of a number in the native text: an optional leading '-',
// then digits with at most one '.', nothing else; at most 15 digits, so that
// a double holds them exactly. Numbers of any other form go through the
// general rules of the number parser (native_lexer.h).
#include <cstddef>
#include <cstdint>
#include <string_view>

// Plain data without initialisers: a list of them is set as it is read,
// not cleared first (start a single one with `plain_number n{}`).
struct plain_number {
  bool minus;
  uint64_t digits;   // all digits as one integer
  int32_t count;     // digits seen
  int32_t fraction;  // digits after the point

  // Sets `out` from the whole text; false when it is not of the plain form.
  static bool read(std::string_view text, plain_number& out);
  // As parse_int: the fraction cut off; throws 5 beyond int32.
  int32_t to_int() const;
  // As parse_double: the nearest double (one exact division).
  double to_double() const;
};
