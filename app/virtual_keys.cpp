/*
 * Gives the editing engine's key code for a typed US-keyboard character: letters and digits by
 * arithmetic, punctuation by searching a small table that lists both characters of a key.
 */
#include "app/virtual_keys.h"

#include <array>
#include <utility>

std::int32_t virtual_key_of_char(std::int32_t ch) {
  // Lower case folds onto the upper-case code: 'b' gives 98 - 97 + 65 = 66, the code of 'B'.
  if (ch >= 'a' && ch <= 'z') return ch - 'a' + 'A';
  if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) return ch;
  // clang-format off
  static constexpr std::array<std::pair<char, std::int32_t>, 32> table{{
      {';', vk::oem_1}, {':', vk::oem_1}, {'=', vk::oem_plus}, {'+', vk::oem_plus},
      {',', vk::oem_comma}, {'<', vk::oem_comma}, {'-', vk::oem_minus}, {'_', vk::oem_minus},
      {'.', vk::oem_period}, {'>', vk::oem_period}, {'/', vk::oem_2}, {'?', vk::oem_2},
      {'`', vk::oem_3}, {'~', vk::oem_3}, {'[', vk::oem_4}, {'{', vk::oem_4},
      {'\\', vk::oem_5}, {'|', vk::oem_5}, {']', vk::oem_6}, {'}', vk::oem_6},
      {'\'', vk::oem_7}, {'"', vk::oem_7},
      {'!', '1'}, {'@', '2'}, {'#', '3'}, {'$', '4'}, {'%', '5'}, {'^', '6'}, {'&', '7'},
      {'*', '8'}, {'(', '9'}, {')', '0'},
  }};
  // clang-format on
  for (const auto& [c, code] : table) {
    if (c == ch) return code;
  }
  // The space and control characters end here too, as the table has no row for them.
  return 0;
}
