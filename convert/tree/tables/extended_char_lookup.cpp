/*
 * Finds extended characters by code point or LaTeX text, and capital letters of the three
 * alphabets by letter or native code. Look-ups that produce entity, LaTeX or AsciiMath text ignore
 * the creator version, while the reverse look-ups and the legacy byte first pass through applies
 * and give 0 for older creators. LaTeX searches use an index built on first use whose positions
 * are row numbers of the extended table.
 */
#include "convert/tree/tables/extended_char_lookup.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "convert/tree/tables/symbol_lookup.h"
#include "convert/tree/tables/text_prefix_index.h"

namespace {

// The extended and letter tables apply from these creator versions on.
constexpr int32_t k_min_windows = 372;
constexpr int32_t k_min_mac = 585;

const extended_char_record* find_row(int32_t code_point) {
  for (const auto& row : extended_char_table()) {
    if (row.code_point == code_point) return &row;
  }
  return nullptr;
}

bool applies(int platform, int version) { return version_applies(k_min_windows, k_min_mac, platform, version); }

}  // namespace

std::string get_extended_char_entity(int32_t code_point, int entity_mode) {
  const extended_char_record* row = find_row(code_point);
  if (row == nullptr) return "?";
  if (entity_mode == 0 || (entity_mode == 1 && row->entity_flag != 1)) return numeric_entity_text(row->code_point);
  return row->entity;
}

// needed is set as soon as the row exists, even when the text is then refused, so the caller can
// learn which packages were missing; for an unknown code point it stays unchanged. One shared bit
// is enough: a row with bits 6 is accepted for packages 2, because 6 & 2 is 2.
std::string get_extended_char_latex(int32_t code_point, uint32_t packages, uint32_t& needed) {
  const extended_char_record* row = find_row(code_point);
  if (row == nullptr) return "?";
  needed = row->latex_packages;
  if (row->latex_packages == 0 || (row->latex_packages & packages) != 0) return row->latex;
  return "?";
}

std::string get_extended_char_asciimath(int32_t code_point) {
  const extended_char_record* row = find_row(code_point);
  return row == nullptr ? "?" : row->asciimath;
}

uint16_t find_extended_char_by_latex(const std::string& latex, int platform, int version) {
  if (!applies(platform, version)) return 0;
  // Most texts asked about are no row's: refused without a walk over the rows.
  static const text_prefix_index k_texts = [] {
    std::vector<std::string_view> texts;
    // Every row adds exactly one entry, a blank one if it has no LaTeX. Skipping such rows would
    // shift the positions, and the row found below would be the wrong one.
    for (const auto& row : extended_char_table()) texts.emplace_back(std::strcmp(row.latex, "?") == 0 ? "" : row.latex);
    return text_prefix_index(texts);
  }();
  if (!latex.empty()) {
    const size_t row = k_texts.find(latex);
    return row == text_prefix_index::npos ? 0 : extended_char_table()[row].code_point;
  }
  // Reached for an empty text only, which the index cannot settle because "" also stands for rows
  // without LaTeX; the walk leaves those rows out.
  for (const auto& row : extended_char_table()) {
    if (std::strcmp(row.latex, "?") != 0 && latex == row.latex) return row.code_point;
  }
  return 0;
}

uint8_t get_legacy_char_code(int32_t code_point, int platform, int version) {
  if (!applies(platform, version)) return 0;
  const extended_char_record* row = find_row(code_point);
  if (row == nullptr) return 0;
  return platform == 0 ? row->windows_byte : row->mac_byte;
}

std::string get_letter_entity(letter_alphabet alphabet, char letter, int entity_mode) {
  // Guards the index below, which is computed from the letter: 'C' - 'A' is 2, the third row.
  if (letter < 'A' || letter > 'Z') return "?";
  const letter_record& row = letter_table(alphabet)[static_cast<size_t>(letter - 'A')];
  if (entity_mode == 0 || (entity_mode == 1 && row.entity_flag != 1)) return numeric_entity_text(row.code_point);
  return row.entity;
}

char find_letter_by_native_code(letter_alphabet alphabet, uint16_t code, int platform, int version) {
  if (!applies(platform, version)) return 0;
  // Advances in step with the rows, so the position gives the letter: a hit on the fourth row
  // returns 'D'.
  char letter = 'A';
  for (const auto& row : letter_table(alphabet)) {
    if (row.native_code == code) return letter;
    ++letter;
  }
  return 0;
}
