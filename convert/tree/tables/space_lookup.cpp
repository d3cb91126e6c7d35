/*
 * Translates between space kinds and their MathML, LaTeX and AsciiMath forms. From a kind,
 * find_row takes the first row and no version is tested. Towards a kind, texts must match exactly
 * while lengths are matched by size, and rows that do not apply to the creator are passed over.
 */
#include "convert/tree/tables/space_lookup.h"

#include <span>

#include "convert/tree/tables/conversion_tables.h"
#include "platform/number_format.h"

namespace {

const space_record* find_row(int32_t kind) {
  for (const auto& row : space_table()) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

// field is a small getter that names the column to compare, which lets the LaTeX and MathML
// searches share one walk.
template <class Field>
int32_t kind_by_text(const std::string& text, int platform, int version, Field field) {
  for (const auto& row : space_table()) {
    if (text == field(row) && version_applies(row.min_windows, row.min_mac, platform, version)) return row.kind;
  }
  return -1;
}

// The first row that is wide enough wins, not the closest one, so the result depends on the
// table's order. With widths 0.1, 0.2 and 0.3 in that order, 0.15 selects the row of 0.2. A number
// above all widths gives -1.
int32_t kind_by_width(std::span<const space_width_record> table, double width, int platform, int version) {
  for (const auto& row : table) {
    if (row.width >= width && version_applies(row.min_windows, row.min_mac, platform, version)) return row.kind;
  }
  return -1;
}

}  // namespace

std::string get_space_width(int32_t kind) {
  const space_record* row = find_row(kind);
  return row == nullptr ? std::string() : row->mathml_width;
}

std::string get_space_latex(int32_t kind) {
  const space_record* row = find_row(kind);
  return row == nullptr ? std::string() : row->latex;
}

std::string get_space_latex_mediawiki(int32_t kind) {
  const space_record* row = find_row(kind);
  return row == nullptr ? std::string() : row->latex_mediawiki;
}

int32_t get_space_count(int32_t kind) {
  const space_record* row = find_row(kind);
  return row == nullptr ? 0 : row->asciimath_blanks;
}

int32_t find_space_by_latex(const std::string& command, int platform, int version) {
  std::string key = (command == "~" || command == "\\ ") ? "\\;" : command;
  return kind_by_text(key, platform, version, [](const space_record& r) { return r.latex; });
}

int32_t find_space_by_mathml_width(const std::string& width, int platform, int version) {
  return kind_by_text(width, platform, version, [](const space_record& r) { return r.mathml_width; });
}

int32_t find_space_by_width(const std::string& number, const std::string& unit, int platform, int version) {
  double width = 0;
  size_t start = number.find_first_not_of(' ');
  // Leading blanks are dropped before parsing. A number that is empty or all blanks is not parsed
  // and leaves the width at 0, which selects the first applicable row whose width is not negative.
  if (start != std::string::npos) vq::platform::parse_double_prefix(std::string_view(number).substr(start), width);
  if (unit == "em") return kind_by_width(space_em_widths(), width, platform, version);
  if (unit == "pt") return kind_by_width(space_pt_widths(), width, platform, version);
  return -1;
}
