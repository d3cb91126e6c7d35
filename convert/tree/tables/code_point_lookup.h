#pragma once
// Look-ups by code point, value or name over the glyph, accent, operator,
// template, arrow, integral and big-operator tables. A row with minimum
// creator versions applies only from those versions on (platform 0 Windows,
// other Mac).
#include <cstdint>
#include <string>

#include "convert/tree/tables/conversion_table_records.h"

// Entity text as get_symbol_entity gives it; these tables are keyed by glyph
// subtype / accent code and the LAST row with the key decides. "?" when none.
std::string get_glyph_entity(int32_t glyph, int entity_mode);
std::string get_accent_entity(int32_t accent, int entity_mode);
// First row of the operator table with the code point; "?" when none.
std::string get_operator_entity(int32_t code_point, int entity_mode);
// First stretchy-glyph row with the code point: its subtype, or -1.
int32_t find_glyph_by_unicode(int32_t code_point);
// The same, for a delimiter: only a glyph a fence or a middle bar can hold,
// else -1 (an integral sign is a stretchy glyph, but no delimiter).
int32_t find_delimiter_glyph_by_unicode(int32_t code_point);

// Value of the first applicable row with the code point, or -1.
int32_t find_under_template_by_unicode(int32_t code_point, int platform, int version);
int32_t find_over_template_by_unicode(int32_t code_point, int platform, int version);
int32_t find_wide_symbol_by_unicode(int32_t code_point, int platform, int version);
int32_t find_arrow_kind_by_unicode(int32_t code_point, int platform, int version);
int32_t find_vector_arrow_by_unicode(int32_t code_point, int platform, int version);
int32_t find_long_arrow_by_unicode(int32_t code_point, int platform, int version);
int32_t find_accent_by_unicode(int32_t code_point, int platform, int version);
int32_t find_prime_accent_by_unicode(int32_t code_point, int platform, int version);
int32_t find_reversed_prime_by_unicode(int32_t code_point, int platform, int version);
bool find_space_by_unicode(int32_t code_point, int platform, int version, int32_t& kind);
// The readers' names for the same look-ups.
inline int32_t find_wide_template_by_unicode(int32_t cp, int platform, int version) {
  return find_wide_symbol_by_unicode(cp, platform, version);
}
inline int32_t find_under_arrow_by_unicode(int32_t cp, int platform, int version) {
  return find_arrow_kind_by_unicode(cp, platform, version);
}
inline int32_t find_over_arrow_by_unicode(int32_t cp, int platform, int version) {
  return find_vector_arrow_by_unicode(cp, platform, version);
}
inline int32_t find_prime_by_unicode(int32_t cp, int platform, int version) {
  return find_prime_accent_by_unicode(cp, platform, version);
}

// An applicable row with that value (not code point).
bool is_over_template_available(int32_t value, int platform, int version);
bool is_arrow_kind_available(int32_t value, int platform, int version);
bool is_vector_arrow_available(int32_t value, int platform, int version);
bool is_long_arrow_available(int32_t value, int platform, int version);
bool is_one_sided_long_arrow_available(int32_t value, int platform, int version);
bool is_over_brace_available(int32_t value, int platform, int version);
bool is_under_brace_available(int32_t value, int platform, int version);

// An applicable integral row of that kind and count.
bool is_integral_available(int32_t kind, int32_t count, int platform, int version);
bool find_integral_by_unicode(int32_t code_point, int platform, int version, integral_record& out);
// The command equals the row's LaTeX or its alternative.
bool find_integral_by_latex(const std::string& command, int platform, int version, integral_record& out);
bool find_integral_by_asciimath(const std::string& name, int platform, int version, integral_record& out);
bool find_big_operator_by_unicode(int32_t code_point, int platform, int version, big_operator_record& out);
bool find_big_operator_by_latex(const std::string& command, int platform, int version, big_operator_record& out);
bool find_big_operator_by_asciimath(const std::string& name, int platform, int version,
                                    big_operator_record& out);
