/*
 * Turns a styled mathematical character into its plain letter plus style, and a mathvariant name
 * into the same pair of style and variant. The contiguous blocks are solved by arithmetic: the
 * offset from the first code point, divided by the alphabet's length, picks the alphabet, and the
 * remainder picks the character. Characters outside those blocks are found by a scan of a table.
 * The two functions share no state, only constant tables, and both leave their outputs untouched
 * when they return false.
 */
#include "convert/readers/mathml/math_alphanumerics.h"

#include <cstring>

namespace {

constexpr int32_t k_bold = 2;
constexpr int32_t k_italic = 4;

// Rows are written as {style, variant} in this order; swapping the two would still compile.
struct alphabet {
  int32_t style;
  int32_t variant;
};

// The thirteen Latin alphabets from U+1D400, 52 letters each (A-Z, a-z).
constexpr alphabet k_latin[] = {
    {k_bold, -1},           {k_italic, -1},     {k_bold | k_italic, -1}, {-1, 34},     {k_bold, 34},
    {-1, 35},               {-1, 33},           {k_bold, 35},            {-1, 36},     {k_bold, 36},
    {k_italic, 36},         {k_bold | k_italic, 36}, {-1, 37},
};
// 13 * 52 is 676, or 0x2A4, so the Latin range ends just before 0x1D6A4, the dotless i handled on
// its own.
constexpr int32_t k_latin_first = 0x1D400;

// The five Greek alphabets from U+1D6A8, 58 characters each.
constexpr alphabet k_greek[] = {
    {k_bold, -1}, {k_italic, -1}, {k_bold | k_italic, -1}, {k_bold, 36}, {k_bold | k_italic, 36},
};
// 5 * 58 is 290, or 0x122, so this range ends just before 0x1D7CA, the digamma pair.
constexpr int32_t k_greek_first = 0x1D6A8;
// One Greek alphabet in order: capitals with theta symbol and nabla, small
// letters with partial and the variant forms.
// clang-format off
constexpr int32_t k_greek_letters[58] = {
    0x0391, 0x0392, 0x0393, 0x0394, 0x0395, 0x0396, 0x0397, 0x0398, 0x0399, 0x039A, 0x039B, 0x039C,
    0x039D, 0x039E, 0x039F, 0x03A0, 0x03A1, 0x03F4, 0x03A3, 0x03A4, 0x03A5, 0x03A6, 0x03A7, 0x03A8,
    0x03A9, 0x2207,
    0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7, 0x03B8, 0x03B9, 0x03BA, 0x03BB, 0x03BC,
    0x03BD, 0x03BE, 0x03BF, 0x03C0, 0x03C1, 0x03C2, 0x03C3, 0x03C4, 0x03C5, 0x03C6, 0x03C7, 0x03C8,
    0x03C9, 0x2202, 0x03F5, 0x03D1, 0x03F0, 0x03D5, 0x03F1, 0x03D6,
};
// clang-format on

// The five digit alphabets from U+1D7CE, ten digits each.
constexpr alphabet k_digits[] = {{k_bold, -1}, {-1, 33}, {-1, 36}, {k_bold, 36}, {-1, 37}};
constexpr int32_t k_digits_first = 0x1D7CE;

// Letter-like symbols that stand in the holes of the plane-1 alphabets.
struct letterlike {
  // These code points lie outside the three computed ranges, so the table is their only way to a
  // letter.
  int32_t code_point;
  char letter;
  alphabet form;
};
// clang-format off
constexpr letterlike k_letterlike[] = {
    {0x210E, 'h', {k_italic, -1}},
    {0x212C, 'B', {-1, 34}}, {0x2130, 'E', {-1, 34}}, {0x2131, 'F', {-1, 34}}, {0x210B, 'H', {-1, 34}},
    {0x2110, 'I', {-1, 34}}, {0x2112, 'L', {-1, 34}}, {0x2133, 'M', {-1, 34}}, {0x211B, 'R', {-1, 34}},
    {0x212F, 'e', {-1, 34}}, {0x210A, 'g', {-1, 34}}, {0x2134, 'o', {-1, 34}},
    {0x212D, 'C', {-1, 35}}, {0x210C, 'H', {-1, 35}}, {0x2111, 'I', {-1, 35}}, {0x211C, 'R', {-1, 35}},
    {0x2128, 'Z', {-1, 35}},
    {0x2102, 'C', {-1, 33}}, {0x210D, 'H', {-1, 33}}, {0x2115, 'N', {-1, 33}}, {0x2119, 'P', {-1, 33}},
    {0x211A, 'Q', {-1, 33}}, {0x211D, 'R', {-1, 33}}, {0x2124, 'Z', {-1, 33}},
    // The differential and exponential letters: double-struck italic.
    {0x2145, 'D', {k_italic, 33}}, {0x2146, 'd', {k_italic, 33}}, {0x2147, 'e', {k_italic, 33}},
    {0x2148, 'i', {k_italic, 33}}, {0x2149, 'j', {k_italic, 33}},
};
// clang-format on

struct variant_name {
  const char* name;
  alphabet form;
};
// clang-format off
constexpr variant_name k_variant_names[] = {
    {"double-struck", {-1, 33}},
    {"script", {-1, 34}},           {"bold-script", {k_bold, 34}},
    {"fraktur", {-1, 35}},          {"bold-fraktur", {k_bold, 35}},
    {"sans-serif", {-1, 36}},       {"bold-sans-serif", {k_bold, 36}},
    {"sans-serif-italic", {k_italic, 36}}, {"sans-serif-bold-italic", {k_bold | k_italic, 36}},
    {"monospace", {-1, 37}},
};
// clang-format on

void set(math_alphanumeric& out, int32_t base, const alphabet& form) {
  out.base = base;
  out.style = form.style;
  out.variant = form.variant;
}

}  // namespace

bool decompose_math_alphanumeric(int32_t cp, math_alphanumeric& out) {
  if (cp >= k_latin_first && cp < k_latin_first + 13 * 52) {
    const int32_t offset = cp - k_latin_first;
    // For 0x1D504 the offset is 260: 260 / 52 picks alphabet 5, fraktur, and the remainder 0 gives
    // A. A remainder of 26 is the first small letter.
    const int32_t index = offset % 52;
    set(out, index < 26 ? 'A' + index : 'a' + index - 26, k_latin[offset / 52]);
    return true;
  }
  if (cp == 0x1D6A4 || cp == 0x1D6A5) {  // italic dotless i and j
    set(out, cp == 0x1D6A4 ? 0x0131 : 0x0237, {k_italic, -1});
    return true;
  }
  if (cp >= k_greek_first && cp < k_greek_first + 5 * 58) {
    // For 0x1D6C2 the offset is 26, which gives row 0, bold, and entry 26 of the letters, 0x03B1,
    // the small alpha.
    const int32_t offset = cp - k_greek_first;
    set(out, k_greek_letters[offset % 58], k_greek[offset / 58]);
    return true;
  }
  if (cp == 0x1D7CA || cp == 0x1D7CB) {  // bold digamma
    set(out, cp == 0x1D7CA ? 0x03DC : 0x03DD, {k_bold, -1});
    return true;
  }
  if (cp >= k_digits_first && cp < k_digits_first + 5 * 10) {
    // For 0x1D7D8 the offset is 10, which gives row 1, double-struck, and the digit 0.
    const int32_t offset = cp - k_digits_first;
    set(out, '0' + offset % 10, k_digits[offset / 10]);
    return true;
  }
  for (const letterlike& row : k_letterlike) {
    if (row.code_point != cp) continue;
    set(out, row.letter, row.form);
    return true;
  }
  return false;
}

// The match is exact and case-sensitive, and value must not be null because strcmp reads it. On a
// match both outputs are overwritten, style with -1 when the name asks for neither bold nor
// italic; a caller that wants to keep its own style has to test for that.
bool mathvariant_alphabet(const char* value, int32_t& variant, int32_t& style) {
  for (const variant_name& row : k_variant_names) {
    if (std::strcmp(value, row.name) != 0) continue;
    variant = row.form.variant;
    style = row.form.style;
    return true;
  }
  return false;
}
