#pragma once
// Look-ups over the conversion symbol table and its small companions. Misses
// answer "?", -1, 0 or false as each function says; nothing is reported.
#include <cstdint>
#include <string>
#include <string_view>

// MathML text of a symbol: entity mode 0 numeric always, 1 named where the row
// allows, other values the entity field always. "#x%x" of the code point when
// numeric ("?" without a code point); "?" for an absent number.
std::string get_symbol_entity(int32_t number, int entity_mode);
// The primary row with the entity (or code point) wins; without one, the last match.
int32_t find_symbol_by_entity(const std::string& entity);
int32_t find_symbol_by_unicode(int32_t code_point);
// The first row with the code point, primary or not.
int32_t find_symbol_row_by_unicode(int32_t code_point);

// LaTeX text of the first row when its packages are 0 or share a bit with
// `packages`; `needed` receives the row's packages in either case. "?" when
// not written (and `needed` untouched for an absent number).
std::string get_symbol_latex(int32_t number, uint32_t packages, uint32_t& needed);
int32_t find_symbol_by_latex(const std::string& command);
// The first row whose LaTeX text stands at `position` and is not followed by a
// letter: its text, the position moved past it. Empty and unchanged otherwise.
std::string match_symbol_latex_at(const std::string& text, size_t& position);
inline std::string find_symbol_command_at(const std::string& text, size_t& position) {
  return match_symbol_latex_at(text, position);
}

std::string get_symbol_asciimath(int32_t number);
std::string get_symbol_query(int32_t number);
// The speech text, or "symbol" joiner "of" joiner glyph name when the row has none.
std::string get_symbol_speech(int32_t number, const std::string& joiner);
// The row whose text is the longest prefix of `text` (first on ties); `matched`
// receives that text. -1 when none.
int32_t find_symbol_by_asciimath_prefix(const std::string& text, std::string& matched);
// As above over the speech texts; a text beginning "symbol of " is matched
// against the glyph names instead and `matched` includes that beginning.
int32_t find_symbol_by_speech_prefix(const std::string& text, std::string& matched);

int32_t find_symbol_by_mtef3(int typeface, int character);
int32_t find_symbol_by_mtef5(int typeface, int low_byte, int high_byte);
inline int32_t find_symbol_by_mtef_v3(int typeface, int character) {
  return find_symbol_by_mtef3(typeface, character);
}
inline int32_t find_symbol_by_mtef_v5(int typeface, int low_byte, int high_byte) {
  return find_symbol_by_mtef5(typeface, low_byte, high_byte);
}

std::string get_operator_char(int32_t number);  // "?" when none
int32_t find_operator_symbol_by_char(const std::string& text);
std::string get_special_char_text(int32_t code_point);  // "?" when none

bool is_upper_greek_symbol(int32_t number);
bool is_lower_greek_symbol(int32_t number);
bool is_function_name(std::string_view text);
// The text contains "\mbox" or is one of the text-mode LaTeX commands.
bool is_text_latex_command(const std::string& text);

// "#x%x" of a code point (lower-case hexadecimal), "?" for 0.
std::string numeric_entity_text(int32_t code_point);
