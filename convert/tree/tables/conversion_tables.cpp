/*
 * Hands out the static data tables as read-only spans, so the look-up code depends on these
 * accessors and not on the data arrays. Nothing is copied: spans and record pointers refer to the
 * arrays themselves and are not to be freed. Symbol numbers get a direct route, a compile-time
 * array from number to first row, which find_symbol_record consults instead of scanning. The other
 * tables are searched by their callers.
 */
#include "convert/tree/tables/conversion_tables.h"

#include <array>

#include "convert/tree/tables/conversion_table_data.h"

namespace {

// Size of the number index, so 0 to 715 are the numbers it can hold. A row with a higher number
// would be left out of k_first_row, and find_symbol_record would return null for it until this
// bound is raised.
constexpr int32_t k_symbol_numbers = 716;

// Row of the first entry of every symbol number (-1 when absent), built at
// compile time so look-ups by number do not scan.
constexpr std::array<int16_t, k_symbol_numbers> k_first_row = [] {
  std::array<int16_t, k_symbol_numbers> first{};
  // The array starts out as zeros, and 0 is a valid row, so absent numbers need the separate mark
  // -1.
  for (auto& f : first) f = -1;
  int16_t row = 0;
  for (const auto& r : k_conversion_symbol_table) {
    // The range test protects the array access that follows it. The test for a negative entry
    // keeps the first row of a repeated number: if number 5 stands on rows 5 and 9, entry 5 stays
    // 5.
    if (r.number >= 0 && r.number < k_symbol_numbers && first[static_cast<size_t>(r.number)] < 0) {
      first[static_cast<size_t>(r.number)] = row;
    }
    // Counts skipped rows too, since the value has to equal the position in
    // k_conversion_symbol_table. The entries are int16_t, which limits the table to row numbers up
    // to 32767.
    ++row;
  }
  return first;
}();

}  // namespace

std::span<const conversion_symbol_record> conversion_symbol_table() { return k_conversion_symbol_table; }

const conversion_symbol_record* find_symbol_record(int32_t number) {
  // Numbers outside the index are refused before the array is read, so callers may pass the -1 of
  // a failed search and get null.
  if (number < 0 || number >= k_symbol_numbers) return nullptr;
  int16_t row = k_first_row[static_cast<size_t>(number)];
  return row < 0 ? nullptr : &k_conversion_symbol_table[row];
}

std::span<const entity_record> glyph_entity_table() { return k_glyph_entity_table; }
std::span<const entity_record> accent_entity_table() { return k_accent_entity_table; }
std::span<const entity_record> operator_entity_table() { return k_operator_entity_table; }

std::span<const code_point_record> under_template_table() { return k_under_template_table; }
std::span<const code_point_record> over_template_table() { return k_over_template_table; }
std::span<const code_point_record> wide_symbol_table() { return k_wide_symbol_table; }
std::span<const code_point_record> arrow_kind_table() { return k_arrow_kind_table; }
std::span<const code_point_record> vector_arrow_table() { return k_vector_arrow_table; }
std::span<const code_point_record> long_arrow_table() { return k_long_arrow_table; }
std::span<const code_point_record> space_code_table() { return k_space_code_table; }
std::span<const code_point_record> accent_code_table() { return k_accent_code_table; }
std::span<const code_point_record> prime_table() { return k_prime_table; }
std::span<const code_point_record> reversed_prime_table() { return k_reversed_prime_table; }
std::span<const code_point_record> over_brace_table() { return k_over_brace_table; }
std::span<const code_point_record> under_brace_table() { return k_under_brace_table; }

std::span<const integral_record> integral_table() { return k_integral_table; }
std::span<const big_operator_record> big_operator_table() { return k_big_operator_table; }
std::span<const special_char_record> special_char_table() { return k_special_char_table; }
std::span<const operator_char_record> operator_char_table() { return k_operator_char_table; }
std::span<const extended_char_record> extended_char_table() { return k_extended_char_table; }

// Row order carries meaning here: get_letter_entity uses letter - 'A' as the row number and
// find_letter_by_native_code counts letters along the rows, so each table must run from A to Z
// without gaps.
std::span<const letter_record> letter_table(letter_alphabet alphabet) {
  switch (alphabet) {
    case letter_alphabet::double_struck: return k_double_struck_letters;
    case letter_alphabet::script: return k_script_letters;
    case letter_alphabet::fraktur: return k_fraktur_letters;
  }
  // Reached just for a value outside the three enumerators; the span is then empty.
  return {};
}

std::span<const char* const> function_name_table() { return k_function_names; }
std::span<const char* const> asciimath_open_brackets() { return k_asciimath_open_brackets; }
std::span<const char* const> asciimath_close_brackets() { return k_asciimath_close_brackets; }
std::span<const char* const> text_latex_command_table() { return k_text_latex_commands; }
std::span<const int32_t> upper_greek_symbols() { return k_upper_greek_symbols; }
std::span<const int32_t> lower_greek_symbols() { return k_lower_greek_symbols; }

std::span<const space_record> space_table() { return k_space_table; }
std::span<const space_width_record> space_em_widths() { return k_space_em_widths; }
std::span<const space_width_record> space_pt_widths() { return k_space_pt_widths; }
std::span<const space_width_record> space_size_widths() { return k_space_size_widths; }
