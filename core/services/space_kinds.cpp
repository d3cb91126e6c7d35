/*
 * Translates between positions in the list of spaces and space kind codes, using one table for
 * both directions. A negative space is marked by bit 15 in the input, and by a filled upper half
 * in the result.
 */
#include "core/services/space_kinds.h"

#include <iterator>

namespace {

// List index -> space kind code.
constexpr std::int32_t k_codes[] = {5,  25, 7,  2,  8,  3,  4,  6,  28, 29, 26, 9,  10, 11, 12,
                                    13, 14, 0,  23, 1,  15, 16, 17, 24, 18, 19, 20, 21, 22};
constexpr std::int32_t k_default_code = 5;
constexpr std::int32_t k_index_negative = 0x8000;
constexpr std::uint32_t k_code_negative = 0xFFFF0000u;

}  // namespace

std::int32_t space_index_to_code(std::int32_t index) {
  const bool negative = (index & k_index_negative) != 0;
  // Index 0x8001 leaves 1, code 25, and returns 0xFFFF0019; an index past the table gives code 5.
  const std::int32_t i = index & ~k_index_negative;
  const std::int32_t code =
      i >= 0 && i < std::int32_t(std::size(k_codes)) ? k_codes[i] : k_default_code;
  return negative ? std::int32_t(std::uint32_t(code) | k_code_negative) : code;
}

std::int32_t space_code_to_index(std::int32_t code) {
  const bool negative = (code & k_index_negative) != 0;
  // Drops the mark and the upper half: 0x8007 leaves code 7, found at index 2.
  const std::int32_t c = code & 0x7FFF;
  std::int32_t index = 0;
  // Index 0 stands for code 5 and for every code the list lacks.
  for (std::int32_t i = 1; i < std::int32_t(std::size(k_codes)); ++i) {
    if (k_codes[i] == c) index = i;
  }
  return negative ? std::int32_t(std::uint32_t(index) | k_code_negative) : index;
}
