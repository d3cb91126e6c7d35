/*
 * Converts symbol numbers to entity, LaTeX, AsciiMath, query and speech text and finds numbers
 * from such texts, code points and MTEF codes. Forward look-ups go through find_symbol_record,
 * which needs no scan. Reverse look-ups by LaTeX, AsciiMath and speech use text indexes built on
 * first use, whose positions equal row numbers of the symbol table; the remaining ones walk the
 * rows. Smaller helpers cover operator characters, special characters, Greek symbols, function
 * names and text commands.
 */
#include "convert/tree/tables/symbol_lookup.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string_view>
#include <vector>

#include "convert/tree/tables/conversion_tables.h"
#include "convert/tree/tables/text_prefix_index.h"
#include "core/base/ascii_classes.h"

namespace {

bool is_unset(const char* field) { return std::strcmp(field, "?") == 0; }

// An index over one text field of the symbol rows; a row without one ("?") is
// never found.
template <class Field>
text_prefix_index field_index(Field field) {
  // Rows without the field still add a blank entry, because longest_prefix uses the position found
  // in the index directly as a row number.
  std::vector<std::string_view> texts;
  for (const auto& row : conversion_symbol_table()) texts.emplace_back(is_unset(field(row)) ? "" : field(row));
  return text_prefix_index(texts);
}

// The longest field that begins the text; first on equal lengths.
int32_t longest_prefix(const std::string& text, const text_prefix_index& index,
                       const char* conversion_symbol_record::*field, std::string& matched) {
  // field must be the same column the index was built from, otherwise matched would receive a text
  // that was never compared. matched is written on a hit only.
  const size_t row = index.longest_at(text, 0);
  if (row == text_prefix_index::npos) return -1;
  const conversion_symbol_record& record = conversion_symbol_table()[row];
  matched = record.*field;
  return record.number;
}

// The rows' LaTeX texts; a row without one ("?") is never found.
const text_prefix_index& latex_index() {
  static const text_prefix_index index = [] {
    std::vector<std::string_view> texts;
    for (const auto& row : conversion_symbol_table()) texts.emplace_back(is_unset(row.latex) ? "" : row.latex);
    return text_prefix_index(texts);
  }();
  return index;
}

}  // namespace

std::string numeric_entity_text(int32_t code_point) {
  // Zero has no digits in the loop below and would come out as a bare "#x".
  if (code_point == 0) return "?";
  // "#x" and the lower-case hex digits, as "%x" writes them: a formatted
  // print cost more than the rest of a character's MathML.
  char digits[8];
  // Digits are written backwards from the end of the buffer, and eight places hold a full 32-bit
  // value at four bits each. For 945 the steps give 1, then 59 & 15 = 11 as "b", then 3, so the
  // text is "#x3b1".
  char* start = std::end(digits);
  // The unsigned cast makes the shift bring in zeros, so the loop also ends for a negative code
  // point.
  for (auto value = static_cast<uint32_t>(code_point); value != 0; value >>= 4) {
    *--start = "0123456789abcdef"[value & 15];
  }
  std::string text = "#x";
  text.append(start, std::end(digits));
  return text;
}

std::string get_symbol_entity(int32_t number, int entity_mode) {
  const conversion_symbol_record* row = find_symbol_record(number);
  if (row == nullptr) return "?";
  if (entity_mode == 0 || (entity_mode == 1 && row->entity_flag != 1)) return numeric_entity_text(row->code_point);
  return row->entity;
}

// A primary row ends the search at once. Without one, each hit replaces the one before, so the
// last matching row decides: hits on rows 3 and 8, neither primary, give the number of row 8.
int32_t find_symbol_by_entity(const std::string& entity) {
  int32_t found = -1;
  for (const auto& row : conversion_symbol_table()) {
    if (entity != row.entity) continue;
    found = row.number;
    if (row.primary == 1) break;
  }
  return found;
}

// Same preference as find_symbol_by_entity: the first primary row, else the last match.
int32_t find_symbol_by_unicode(int32_t code_point) {
  int32_t found = -1;
  for (const auto& row : conversion_symbol_table()) {
    if (row.code_point != code_point) continue;
    found = row.number;
    if (row.primary == 1) break;
  }
  return found;
}

// Ignores the primary mark and takes the first row, so it can differ from find_symbol_by_unicode
// when several rows share a code point.
int32_t find_symbol_row_by_unicode(int32_t code_point) {
  for (const auto& row : conversion_symbol_table()) {
    if (row.code_point == code_point) return row.number;
  }
  return -1;
}

// needed reports the row's package bits even if the text is withheld, and stays untouched for an
// unknown number. A row with bits is allowed when at least one of them is in packages.
std::string get_symbol_latex(int32_t number, uint32_t packages, uint32_t& needed) {
  const conversion_symbol_record* row = find_symbol_record(number);
  if (row == nullptr) return "?";
  needed = row->latex_packages;
  if (row->latex_packages == 0 || (row->latex_packages & packages) != 0) return row->latex;
  return "?";
}

int32_t find_symbol_by_latex(const std::string& command) {
  const size_t row = latex_index().find(command);
  return row == text_prefix_index::npos ? -1 : conversion_symbol_table()[row].number;
}

std::string match_symbol_latex_at(const std::string& text, size_t& position) {
  // The predicate accepts a row only if no letter follows its text, so a command is not cut out of
  // a longer one: in "\int", the row "\in" ends at index 3, where "t" follows, and is rejected.
  // position is captured by reference and must not move until the search is over.
  const size_t row = latex_index().first_at(text, position, [&](size_t r) {
    const size_t end = position + std::strlen(conversion_symbol_table()[r].latex);
    return end >= text.size() || !is_ascii_letter(text[end]);
  });
  if (row == text_prefix_index::npos) return {};
  const char* latex = conversion_symbol_table()[row].latex;
  // Moves the caller's position behind the command. On a miss it stays where it was and the result
  // is empty.
  position += std::strlen(latex);
  return latex;
}

std::string get_symbol_asciimath(int32_t number) {
  const conversion_symbol_record* row = find_symbol_record(number);
  return row == nullptr ? "?" : row->asciimath;
}

std::string get_symbol_query(int32_t number) {
  const conversion_symbol_record* row = find_symbol_record(number);
  return row == nullptr ? "?" : row->query;
}

std::string get_symbol_speech(int32_t number, const std::string& joiner) {
  const conversion_symbol_record* row = find_symbol_record(number);
  if (row == nullptr) return "?";
  if (!is_unset(row->speech)) return row->speech;
  // Fallback for rows without speech, built from the glyph name. find_symbol_by_speech_prefix can
  // read it back when the joiner is one blank, since it looks for "symbol of " literally.
  return "symbol" + joiner + "of" + joiner + row->glyph;
}

int32_t find_symbol_by_asciimath_prefix(const std::string& text, std::string& matched) {
  static const text_prefix_index index = field_index([](const conversion_symbol_record& r) { return r.asciimath; });
  return longest_prefix(text, index, &conversion_symbol_record::asciimath, matched);
}

int32_t find_symbol_by_speech_prefix(const std::string& text, std::string& matched) {
  static const std::string k_symbol_of = "symbol of ";
  // The fallback phrase is recognised first and settled here: if no glyph name follows, the result
  // is -1 and the speech texts are not tried.
  if (text.compare(0, k_symbol_of.size(), k_symbol_of) == 0) {
    std::string rest = text.substr(k_symbol_of.size());
    std::string glyph;
    static const text_prefix_index glyphs = field_index([](const conversion_symbol_record& r) { return r.glyph; });
    int32_t found = longest_prefix(rest, glyphs, &conversion_symbol_record::glyph, glyph);
    // The prefix is put back so that matched covers everything read from the text, not just the
    // glyph name.
    if (found >= 0) matched = k_symbol_of + glyph;
    return found;
  }
  static const text_prefix_index speech = field_index([](const conversion_symbol_record& r) { return r.speech; });
  return longest_prefix(text, speech, &conversion_symbol_record::speech, matched);
}

int32_t find_symbol_by_mtef3(int typeface, int character) {
  // This one character of typeface 6 is looked up under typeface 5 with its code unchanged.
  if (typeface == 6 && character == 87) typeface = 5;
  for (const auto& row : conversion_symbol_table()) {
    if (row.mtef3_typeface == typeface && row.mtef3_char == character) return row.number;
  }
  return -1;
}

int32_t find_symbol_by_mtef5(int typeface, int low_byte, int high_byte) {
  // This pair of bytes in typeface 6 is replaced by typeface 5 with code 0xA3 before the search,
  // so both passes below see the replaced values.
  if (typeface == 6 && low_byte == 0x11 && high_byte == 0x22) {
    typeface = 5;
    low_byte = 0xA3;
    high_byte = 0;
  }
  // The high byte goes in the upper half: bytes 0x12 and high 0x22 give 0x2212.
  int code = (high_byte << 8) | low_byte;
  for (const auto& row : conversion_symbol_table()) {
    if (row.mtef5_typeface == typeface && row.mtef5_char == code) return row.number;
  }
  // Second attempt, after no row had the full code: the high byte is ignored and the first row of
  // the typeface with the same low byte is taken. Merging the passes would let such a loose match
  // win over a later exact one.
  for (const auto& row : conversion_symbol_table()) {
    if (row.mtef5_typeface == typeface && (row.mtef5_char & 0xFF) == low_byte) return row.number;
  }
  return -1;
}

std::string get_operator_char(int32_t number) {
  for (const auto& row : operator_char_table()) {
    if (row.number == number) return row.text;
  }
  return "?";
}

int32_t find_operator_symbol_by_char(const std::string& text) {
  // Asked of every character a reader reads: looked up, not compared with every row.
  static const text_prefix_index k_texts = [] {
    std::vector<std::string_view> texts;
    // One entry per row, so the position found is the row number in operator_char_table. Texts go
    // in unchanged, with no special treatment of "?".
    for (const auto& row : operator_char_table()) texts.emplace_back(row.text);
    return text_prefix_index(texts);
  }();
  if (!text.empty()) {
    const size_t row = k_texts.find(text);
    return row == text_prefix_index::npos ? -1 : operator_char_table()[row].number;
  }
  // Only an empty text gets this far; it is compared with the rows directly.
  for (const auto& row : operator_char_table()) {
    if (text == row.text) return row.number;
  }
  return -1;
}

std::string get_special_char_text(int32_t code_point) {
  for (const auto& row : special_char_table()) {
    if (row.code_point == code_point) return row.text;
  }
  return "?";
}

bool is_upper_greek_symbol(int32_t number) {
  for (int32_t n : upper_greek_symbols()) {
    if (n == number) return true;
  }
  return false;
}

bool is_lower_greek_symbol(int32_t number) {
  for (int32_t n : lower_greek_symbols()) {
    if (n == number) return true;
  }
  return false;
}

bool is_function_name(std::string_view text) {
  // Sorted once; every character run of every export asks, most of them a
  // single letter that no name is as short as.
  struct sorted_names {
    std::vector<std::string_view> names;
    size_t shortest = 0;
  };
  static const sorted_names sorted = [] {
    // shortest starts at the largest size so that the first name replaces it. If the table were
    // empty it would stay there, and practically every text would be refused by length.
    sorted_names out{{function_name_table().begin(), function_name_table().end()}, SIZE_MAX};
    // The binary search below relies on this order. The views point at the table's own strings, so
    // sorting moves the views and leaves the table as it is.
    std::sort(out.names.begin(), out.names.end());
    for (std::string_view name : out.names) out.shortest = std::min(out.shortest, name.size());
    return out;
  }();
  // The length test comes first because it is cheap: if the shortest name had two letters, "x"
  // would be refused without a search.
  return text.size() >= sorted.shortest && std::binary_search(sorted.names.begin(), sorted.names.end(), text);
}

bool is_text_latex_command(const std::string& text) {
  // "\mbox" counts anywhere in the text, whereas the commands of the table must equal the whole
  // text.
  if (text.find("\\mbox") != std::string::npos) return true;
  for (const char* command : text_latex_command_table()) {
    if (text == command) return true;
  }
  return false;
}
