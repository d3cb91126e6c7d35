/*
 * Answers look-ups over the entity, template, arrow, integral and big-operator tables by walking
 * rows in table order, so that order decides between rows matching the same request. The public
 * functions mostly pick a table and hand it to a shared helper in the unnamed namespace, which
 * compares the rows and, where the request carries a platform and version, tests those too. Entity
 * look-ups finish in entity_text, which chooses between the numeric and the stored form. The LaTeX
 * look-ups first ask a text index, built on first use and then kept, whether a row may match at
 * all. A miss comes back as "?", -1 or false, according to the return type.
 */
#include "convert/tree/tables/code_point_lookup.h"

#include <cstring>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "convert/tree/tables/conversion_tables.h"
#include "convert/tree/tables/symbol_lookup.h"
#include "convert/tree/tables/text_prefix_index.h"
#include "elements/templates/fence_glyphs.h"

namespace {

// Mode 0 writes the code point numerically, mode 1 keeps the stored text just for rows flagged 1,
// and other modes return the stored text as it is. With code point 0x2211 and flag 2, mode 1 gives
// "#x2211" while mode 2 gives row.entity. A row with code point 0 yields "?" on the numeric path.
std::string entity_text(const entity_record& row, int entity_mode) {
  if (entity_mode == 0 || (entity_mode == 1 && row.entity_flag != 1)) return numeric_entity_text(row.code_point);
  return row.entity;
}

// Runs through the whole table and overwrites the candidate at each hit, which is how the last row
// with the key wins. Returning at the first hit would change the result for duplicate keys.
std::string last_entity_with_key(std::span<const entity_record> table, int32_t key, int entity_mode) {
  const entity_record* last = nullptr;
  for (const auto& row : table) {
    if (row.key == key) last = &row;
  }
  return last == nullptr ? "?" : entity_text(*last, entity_mode);
}

bool applies(const code_point_record& row, int platform, int version) {
  return version_applies(row.min_windows, row.min_mac, platform, version);
}

// The first row that has the code point and also applies decides. A matching row that is too new
// for the creator is passed over, so a later row with the same code point can still answer.
int32_t value_by_code_point(std::span<const code_point_record> table, int32_t cp, int platform, int version) {
  if (cp == 0) return -1;  // rows without a code point are found by value only
  for (const auto& row : table) {
    if (row.code_point == cp && applies(row, platform, version)) return row.value;
  }
  return -1;
}

// Unlike value_by_code_point, this accepts rows whose code point is 0, since the value alone is
// compared.
bool value_available(std::span<const code_point_record> table, int32_t value, int platform, int version) {
  for (const auto& row : table) {
    if (row.value == value && applies(row, platform, version)) return true;
  }
  return false;
}

// Shared walk of the integral and big-operator look-ups: match tests the row's content, the
// version test follows. The whole record is copied to out on success, and out keeps its old
// content when nothing is found.
template <class Row, class Match>
bool first_applicable(std::span<const Row> table, int platform, int version, Match match, Row& out) {
  for (const auto& row : table) {
    if (match(row) && version_applies(row.min_windows, row.min_mac, platform, version)) {
      out = row;
      return true;
    }
  }
  return false;
}

// "?" marks a notation the row lacks. Without the first test, a search for the text "?" would
// match such a row.
bool text_is(const char* field, const std::string& text) {
  return std::strcmp(field, "?") != 0 && text == field;
}

// The texts of some fields of a table's rows ("?" left out), to refuse at
// once a text no row has: most commands the LaTeX reader asks about are no
// operator, and the walk over the rows compared each with every row.
template <class Row>
text_prefix_index field_texts(std::span<const Row> table, std::initializer_list<const char* Row::*> fields) {
  // The list holds one entry per field, not per row: with two fields, row r fills entries 2r and
  // 2r + 1. A position found in this index is therefore no row number, and the index serves as a
  // membership test only.
  std::vector<std::string_view> texts;
  for (const Row& row : table) {
    for (const char* Row::*field : fields) texts.emplace_back(std::strcmp(row.*field, "?") == 0 ? "" : row.*field);
  }
  return text_prefix_index(texts);
}

// Whether a row may have the text: an empty text is left to the walk.
bool may_have(const text_prefix_index& texts, const std::string& text) {
  // Fields without a form were entered as "", so the index cannot tell them from a row whose text
  // really is empty. For an empty text the answer is true, and text_is decides row by row.
  return text.empty() || texts.find(text) != text_prefix_index::npos;
}

}  // namespace

std::string get_glyph_entity(int32_t glyph, int entity_mode) {
  return last_entity_with_key(glyph_entity_table(), glyph, entity_mode);
}

std::string get_accent_entity(int32_t accent, int entity_mode) {
  return last_entity_with_key(accent_entity_table(), accent, entity_mode);
}

// Stops at the first hit and compares the code point, whereas last_entity_with_key compares the
// key and lets the last row win.
std::string get_operator_entity(int32_t code_point, int entity_mode) {
  for (const auto& row : operator_entity_table()) {
    if (row.code_point == code_point) return entity_text(row, entity_mode);
  }
  return "?";
}

int32_t find_glyph_by_unicode(int32_t code_point) {
  // 0 in a row means it has no code point. Without this exit, asking for 0 would return the key of
  // the first such row.
  if (code_point == 0) return -1;
  for (const auto& row : glyph_entity_table()) {
    if (row.code_point == code_point) return row.key;
  }
  return -1;
}

// Only the first glyph row with the code point is tested; later rows with the same code point are
// not tried. A miss passes -1 to is_fence_glyph_code, and both outcomes of that test then return
// -1.
int32_t find_delimiter_glyph_by_unicode(int32_t code_point) {
  const int32_t glyph = find_glyph_by_unicode(code_point);
  return is_fence_glyph_code(glyph) ? glyph : -1;
}

int32_t find_under_template_by_unicode(int32_t cp, int platform, int version) {
  return value_by_code_point(under_template_table(), cp, platform, version);
}
int32_t find_over_template_by_unicode(int32_t cp, int platform, int version) {
  return value_by_code_point(over_template_table(), cp, platform, version);
}
int32_t find_wide_symbol_by_unicode(int32_t cp, int platform, int version) {
  return value_by_code_point(wide_symbol_table(), cp, platform, version);
}
int32_t find_arrow_kind_by_unicode(int32_t cp, int platform, int version) {
  return value_by_code_point(arrow_kind_table(), cp, platform, version);
}
int32_t find_vector_arrow_by_unicode(int32_t cp, int platform, int version) {
  return value_by_code_point(vector_arrow_table(), cp, platform, version);
}
int32_t find_long_arrow_by_unicode(int32_t cp, int platform, int version) {
  return value_by_code_point(long_arrow_table(), cp, platform, version);
}
int32_t find_accent_by_unicode(int32_t cp, int platform, int version) {
  return value_by_code_point(accent_code_table(), cp, platform, version);
}
int32_t find_prime_accent_by_unicode(int32_t cp, int platform, int version) {
  return value_by_code_point(prime_table(), cp, platform, version);
}
int32_t find_reversed_prime_by_unicode(int32_t cp, int platform, int version) {
  return value_by_code_point(reversed_prime_table(), cp, platform, version);
}

// Turns the -1 of value_by_code_point into false and leaves kind untouched in that case, so a
// caller's preset value survives a miss.
bool find_space_by_unicode(int32_t cp, int platform, int version, int32_t& kind) {
  int32_t found = value_by_code_point(space_code_table(), cp, platform, version);
  if (found < 0) return false;
  kind = found;
  return true;
}

bool is_over_template_available(int32_t value, int platform, int version) {
  return value_available(over_template_table(), value, platform, version);
}
bool is_arrow_kind_available(int32_t value, int platform, int version) {
  return value_available(arrow_kind_table(), value, platform, version);
}
bool is_vector_arrow_available(int32_t value, int platform, int version) {
  return value_available(vector_arrow_table(), value, platform, version);
}
bool is_long_arrow_available(int32_t value, int platform, int version) {
  return value_available(long_arrow_table(), value, platform, version);
}
bool is_one_sided_long_arrow_available(int32_t value, int platform, int version) {
  return value_available(long_arrow_table(), value, platform, version);
}
bool is_over_brace_available(int32_t value, int platform, int version) {
  return value_available(over_brace_table(), value, platform, version);
}
bool is_under_brace_available(int32_t value, int platform, int version) {
  return value_available(under_brace_table(), value, platform, version);
}

bool is_integral_available(int32_t kind, int32_t count, int platform, int version) {
  // first_applicable needs somewhere to copy the row; the copy is dropped, as just the existence
  // of a row matters here.
  integral_record row{};
  return first_applicable<integral_record>(
      integral_table(), platform, version,
      [&](const integral_record& r) { return r.kind == kind && r.count == count; }, row);
}

bool find_integral_by_unicode(int32_t cp, int platform, int version, integral_record& out) {
  return first_applicable<integral_record>(
      integral_table(), platform, version, [&](const integral_record& r) { return r.code_point == cp; }, out);
}

bool find_integral_by_latex(const std::string& command, int platform, int version, integral_record& out) {
  // Built once, on the first call, from all rows whatever their versions. A hit in the index
  // therefore does not prove that a row applies, and the walk below still has to test platform and
  // version.
  static const text_prefix_index k_texts =
      field_texts(integral_table(), {&integral_record::latex, &integral_record::latex_alternative});
  if (!may_have(k_texts, command)) return false;
  return first_applicable<integral_record>(
      integral_table(), platform, version,
      [&](const integral_record& r) { return text_is(r.latex, command) || text_is(r.latex_alternative, command); },
      out);
}

// The AsciiMath names have no index, so each call walks the rows; text_is keeps rows without an
// AsciiMath form from matching.
bool find_integral_by_asciimath(const std::string& name, int platform, int version, integral_record& out) {
  return first_applicable<integral_record>(
      integral_table(), platform, version, [&](const integral_record& r) { return text_is(r.asciimath, name); },
      out);
}

bool find_big_operator_by_unicode(int32_t cp, int platform, int version, big_operator_record& out) {
  return first_applicable<big_operator_record>(
      big_operator_table(), platform, version, [&](const big_operator_record& r) { return r.code_point == cp; },
      out);
}

bool find_big_operator_by_latex(const std::string& command, int platform, int version,
                                big_operator_record& out) {
  // One field is indexed here, but the index is still used just to refuse unknown commands. The
  // row itself comes from first_applicable, which can pass over a row that is too new and take a
  // later one with the same text.
  static const text_prefix_index k_texts = field_texts(big_operator_table(), {&big_operator_record::latex});
  if (!may_have(k_texts, command)) return false;
  return first_applicable<big_operator_record>(
      big_operator_table(), platform, version,
      [&](const big_operator_record& r) { return text_is(r.latex, command); }, out);
}

bool find_big_operator_by_asciimath(const std::string& name, int platform, int version,
                                    big_operator_record& out) {
  return first_applicable<big_operator_record>(
      big_operator_table(), platform, version,
      [&](const big_operator_record& r) { return text_is(r.asciimath, name); }, out);
}
