#pragma once
// Read-only access to the converter's lookup tables (data in
// conversion_table_data.h): for the look-up functions and the tests that check
// the tables themselves.
#include <span>

#include "convert/tree/tables/conversion_table_records.h"

std::span<const conversion_symbol_record> conversion_symbol_table();
// The first row of a symbol number, or null for an absent number.
const conversion_symbol_record* find_symbol_record(int32_t number);

std::span<const entity_record> glyph_entity_table();
std::span<const entity_record> accent_entity_table();
std::span<const entity_record> operator_entity_table();

std::span<const code_point_record> under_template_table();
std::span<const code_point_record> over_template_table();
std::span<const code_point_record> wide_symbol_table();
std::span<const code_point_record> arrow_kind_table();
std::span<const code_point_record> vector_arrow_table();
std::span<const code_point_record> long_arrow_table();
std::span<const code_point_record> space_code_table();
std::span<const code_point_record> accent_code_table();
std::span<const code_point_record> prime_table();
std::span<const code_point_record> reversed_prime_table();
std::span<const code_point_record> over_brace_table();
std::span<const code_point_record> under_brace_table();

std::span<const integral_record> integral_table();
std::span<const big_operator_record> big_operator_table();
std::span<const special_char_record> special_char_table();
std::span<const operator_char_record> operator_char_table();
std::span<const extended_char_record> extended_char_table();

enum class letter_alphabet { double_struck, script, fraktur };
std::span<const letter_record> letter_table(letter_alphabet alphabet);

std::span<const char* const> function_name_table();
std::span<const char* const> asciimath_open_brackets();
std::span<const char* const> asciimath_close_brackets();
std::span<const char* const> text_latex_command_table();
std::span<const int32_t> upper_greek_symbols();
std::span<const int32_t> lower_greek_symbols();

std::span<const space_record> space_table();
std::span<const space_width_record> space_em_widths();
std::span<const space_width_record> space_pt_widths();
// The spaces that are fractions of the font size, in em of that size.
std::span<const space_width_record> space_size_widths();

// A row with minimum creator versions applies to a creator of that platform
// (0 Windows, other Mac) and version.
constexpr bool version_applies(int32_t min_windows, int32_t min_mac, int platform, int version) {
  return platform == 0 ? version >= min_windows : version >= min_mac;
}
