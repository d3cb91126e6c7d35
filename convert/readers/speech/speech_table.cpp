// The table phrase: "table" m "by" n "row" 1 "column" 1 a "column" 2 b ...
// "end table", cells row by row between their markers.
#include <string>

#include "convert/readers/common/text_scanning.h"
#include "convert/readers/speech/CMlMathSpeech.h"
#include "convert/tree/nodes/CMlMatrix.h"
#include "convert/tree/report/conversion_report.h"

namespace {

constexpr const char* k_location = "CMlMathSpeech::ReadTable";

bool fail() {
  report_error(18, k_location);
  return false;
}

constexpr int32_t k_too_many = -1;

// The row or column count at the start of a trimmed text, as atoi reads it;
// 0 when there is none, k_too_many when it is more than a matrix holds.
int32_t table_count(const std::string& text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int32_t count = 0;
  for (; i < text.size() && is_ascii_digit(text[i]); ++i) {
    count = count * 10 + (text[i] - '0');
    if (count > foreign_reader::k_max_matrix_size) return negative ? 0 : k_too_many;
  }
  return negative ? 0 : count;
}

// A count that is no number fails the phrase; one past the grid refuses the table by its limit.
bool fail_count(int32_t count) {
  if (count != k_too_many) return fail();
  report_refusal(input_refusal::table_too_large, k_location);
  return false;
}

// Past the next marker; false when the text ends before it or right after it.
bool move_past(const std::string& text, size_t& position, const std::string& marker) {
  const size_t at = text.find(marker, position);
  if (at == std::string::npos || at + marker.size() >= text.size()) return false;
  position = at + marker.size();
  return true;
}

std::string marker(const char* word, int32_t number) { return word + (" " + std::to_string(number)); }

}  // namespace

bool CMlMathSpeech::ReadTable(const std::string& text, size_t& position, const SpeechToken&,
                              const CMlAttribute& attribute, CMlTemplate* parent) {
  skip_blanks(text, position);
  const size_t by = text.find("by", position);
  if (by == std::string::npos) return fail();
  const int32_t rows = table_count(TrimBlanks(text.substr(position, by - position)));
  if (rows <= 0) return fail_count(rows);
  position = by + 2;
  const size_t row = text.find("row", position);
  if (row == std::string::npos) return fail();
  const int32_t columns = table_count(TrimBlanks(text.substr(position, row - position)));
  if (columns <= 0) return fail_count(columns);
  position = row;

  auto* matrix = parent->AddChild(new CMlMatrix(rows, columns, 0, 1));
  matrix->SetAttribute(attribute);
  if (!move_past(text, position, marker("row", 1))) return fail();
  for (int32_t j = 1; j <= rows; ++j) {
    if (!move_past(text, position, marker("column", 1))) return fail();
    skip_blanks(text, position);
    for (int32_t i = 1; i <= columns; ++i) {
      const std::string end = i < columns ? marker("column", i + 1)
                              : j < rows  ? marker("row", j + 1)
                                          : std::string("end table");
      int ended_by = -1;
      if (!ReadPart(text, position, attribute, matrix->GetCell(j - 1, i - 1),
                    {end.c_str(), clause_separator_.c_str()}, ended_by)) {
        return false;
      }
      skip_blanks(text, position);
    }
  }
  return true;
}
