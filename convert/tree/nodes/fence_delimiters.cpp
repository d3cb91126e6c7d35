// Delimiter texts of the fence node, one row per stretchy-glyph code.
#include "convert/tree/nodes/CMlFence.h"

namespace {

// The texts are never null, so the functions below build strings from them directly. A format
// without a text has "" instead.
struct delimiter_row {
  int32_t code;
  // Rows 33 and 34 carry their own \left and \right, because the command must stand between the
  // two brackets that form the double one. The other rows hold the bare delimiter.
  const char* latex;
  const char* asciimath;
  const char* query;  // "" none
  const char* speech;
};

// clang-format off
constexpr delimiter_row k_delimiters[] = {
    {3, "(", "(", "(", "left parenthesis"},
    {4, ")", ")", ")", "right parenthesis"},
    {5, "[", "[", "[", "left bracket"},
    {6, "]", "]", "]", "right bracket"},
    {7, "\\{", "{", "{", "left brace"},
    {8, "\\}", "}", "}", "right brace"},
    {9, "\\langle", "langle", "\\[LeftAngleBracket]", "left anglebracket"},
    {10, "\\rangle", "rangle", "\\[RightAngleBracket]", "right anglebracket"},
    {11, "\\lfloor", "lfloor", "\\[LeftFloor]", "left bracket"},
    {12, "\\rfloor", "rfloor", "\\[RightFloor]", "right bracket"},
    {13, "\\lceil", "lceiling", "\\[LeftCeiling]", "left bracket"},
    {14, "\\rceil", "rceiling", "\\[RightCeiling]", "right bracket"},
    {22, "|", "|", "|", "vertical line"},
    {24, "\\|", "|", "\\[DoubleVerticalbar]", "double vertical line"},
    {33, "[\\kern-0.15em\\left[", "[", "\\[LeftDoubleBracket]", "left barred bracket"},
    {34, "]\\kern-0.15em\\right]", "]", "\\[RightDoubleBracket]", "right barred bracket"},
    {39, "[", "[", "[", "left bracket"},
    {40, "]", "]", "]", "right bracket"},
    {57, "\\|", "|", "", "triple vertical line"},
    {63, "[", "[", "[", "left bracket"},
    {65, "[", "[", "[", "left bracket"},
    {67, "[", "[", "[", "left bracket"},
    {64, "]", "]", "]", "right bracket"},
    {66, "]", "]", "]", "right bracket"},
    {68, "]", "]", "]", "right bracket"},
};
// clang-format on

const delimiter_row* find(int32_t code) {
  // Each code occurs once, so the order of the rows does not matter.
  for (const auto& row : k_delimiters) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

}  // namespace

// Mode 2 closes up the double brackets with \! in place of \kern. These tests must precede the
// lookup, since the table has rows for 33 and 34 as well.
std::string fence_latex_text(int32_t code, int latex_mode) {
  if (latex_mode == 2 && code == 33) return "[\\!\\left[";
  if (latex_mode == 2 && code == 34) return "]\\!\\right]";
  const delimiter_row* row = find(code);
  return row == nullptr ? std::string() : row->latex;
}

std::string fence_asciimath_text(int32_t code) {
  const delimiter_row* row = find(code);
  return row == nullptr ? std::string() : row->asciimath;
}

// An empty result has two meanings: the code has no row, or its row has no query text, as for 57.
std::string fence_query_text(int32_t code) {
  const delimiter_row* row = find(code);
  return row == nullptr ? std::string() : row->query;
}

// The words do not identify the code: 5, 11 and 13 all give "left bracket".
std::string fence_speech_text(int32_t code) {
  const delimiter_row* row = find(code);
  return row == nullptr ? std::string() : row->speech;
}
