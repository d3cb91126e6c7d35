#pragma once
// Look-ups over the extended characters (Windows-1252 and Mac Roman) and the
// double-struck, script and fraktur letter tables.
#include <cstdint>
#include <string>

#include "convert/tree/tables/conversion_tables.h"

std::string get_extended_char_entity(int32_t code_point, int entity_mode);  // "?" when none
// As get_symbol_latex over the extended table.
std::string get_extended_char_latex(int32_t code_point, uint32_t packages, uint32_t& needed);
std::string get_extended_char_asciimath(int32_t code_point);  // "?" when none
// Code point of the row with that LaTeX text; 0 when none, and always 0
// before Windows 372 / Mac 585.
uint16_t find_extended_char_by_latex(const std::string& latex, int platform, int version);
// Windows-1252 byte (platform 0) or Mac Roman byte (1); 0 when none or older.
uint8_t get_legacy_char_code(int32_t code_point, int platform, int version);

// Entity of a capital letter in an alphabet ("#x%x" numeric by mode); "?" for
// any other character.
std::string get_letter_entity(letter_alphabet alphabet, char letter, int entity_mode);
// The capital letter whose native code (or letter-like code point) is `code`;
// 0 when none or before Windows 372 / Mac 585.
char find_letter_by_native_code(letter_alphabet alphabet, uint16_t code, int platform, int version);
inline char find_double_struck_letter(uint16_t code, int platform, int version) {
  return find_letter_by_native_code(letter_alphabet::double_struck, code, platform, version);
}
inline char find_script_letter(uint16_t code, int platform, int version) {
  return find_letter_by_native_code(letter_alphabet::script, code, platform, version);
}
inline char find_fraktur_letter(uint16_t code, int platform, int version) {
  return find_letter_by_native_code(letter_alphabet::fraktur, code, platform, version);
}
