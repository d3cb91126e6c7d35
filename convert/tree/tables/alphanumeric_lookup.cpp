#include "convert/tree/tables/alphanumeric_lookup.h"

namespace {

// The thirteen Latin alphabets of the block, 52 letters each, in block order.
constexpr math_alphabet k_latin[] = {
    math_alphabet::bold,          math_alphabet::italic,          math_alphabet::bold_italic,
    math_alphabet::script,        math_alphabet::bold_script,     math_alphabet::fraktur,
    math_alphabet::double_struck, math_alphabet::bold_fraktur,    math_alphabet::sans_serif,
    math_alphabet::sans_serif_bold, math_alphabet::sans_serif_italic, math_alphabet::sans_serif_bold_italic,
    math_alphabet::monospace,
};
// The five Greek alphabets, 58 characters each from U+1D6A8.
constexpr math_alphabet k_greek[] = {math_alphabet::bold, math_alphabet::italic, math_alphabet::bold_italic,
                                     math_alphabet::sans_serif_bold, math_alphabet::sans_serif_bold_italic};
// The five digit alphabets, 10 digits each from U+1D7CE.
constexpr math_alphabet k_digits[] = {math_alphabet::bold, math_alphabet::double_struck, math_alphabet::sans_serif,
                                      math_alphabet::sans_serif_bold, math_alphabet::monospace};

// Greek letters of one alphabet in block order: capitals (with the capital
// theta symbol after rho), nabla, small letters, then the partial sign and
// the six symbol variants.
constexpr int32_t k_greek_letters[58] = {
    0x391, 0x392, 0x393, 0x394, 0x395, 0x396, 0x397, 0x398, 0x399, 0x39A, 0x39B, 0x39C,
    0x39D, 0x39E, 0x39F, 0x3A0, 0x3A1, 0x3F4, 0x3A3, 0x3A4, 0x3A5, 0x3A6, 0x3A7, 0x3A8,
    0x3A9, 0x2207, 0x3B1, 0x3B2, 0x3B3, 0x3B4, 0x3B5, 0x3B6, 0x3B7, 0x3B8, 0x3B9, 0x3BA,
    0x3BB, 0x3BC, 0x3BD, 0x3BE, 0x3BF, 0x3C0, 0x3C1, 0x3C2, 0x3C3, 0x3C4, 0x3C5, 0x3C6,
    0x3C7, 0x3C8, 0x3C9, 0x2202, 0x3F5, 0x3D1, 0x3F0, 0x3D5, 0x3F1, 0x3D6};

// Letter-like symbols: the letters the block leaves out (they were encoded before it).
struct letterlike {
  int32_t code_point;
  char letter;
  math_alphabet alphabet;
};
constexpr letterlike k_letterlike[] = {
    {0x210E, 'h', math_alphabet::italic},        {0x212C, 'B', math_alphabet::script},
    {0x2130, 'E', math_alphabet::script},        {0x2131, 'F', math_alphabet::script},
    {0x210B, 'H', math_alphabet::script},        {0x2110, 'I', math_alphabet::script},
    {0x2112, 'L', math_alphabet::script},        {0x2133, 'M', math_alphabet::script},
    {0x211B, 'R', math_alphabet::script},        {0x212F, 'e', math_alphabet::script},
    {0x210A, 'g', math_alphabet::script},        {0x2134, 'o', math_alphabet::script},
    {0x212D, 'C', math_alphabet::fraktur},       {0x210C, 'H', math_alphabet::fraktur},
    {0x2111, 'I', math_alphabet::fraktur},       {0x211C, 'R', math_alphabet::fraktur},
    {0x2128, 'Z', math_alphabet::fraktur},       {0x2102, 'C', math_alphabet::double_struck},
    {0x210D, 'H', math_alphabet::double_struck}, {0x2115, 'N', math_alphabet::double_struck},
    {0x2119, 'P', math_alphabet::double_struck}, {0x211A, 'Q', math_alphabet::double_struck},
    {0x211D, 'R', math_alphabet::double_struck}, {0x2124, 'Z', math_alphabet::double_struck},
};

}  // namespace

bool decode_math_alphanumeric(int32_t cp, math_alphanumeric& out) {
  for (const letterlike& l : k_letterlike) {
    if (l.code_point != cp) continue;
    out = {l.letter, l.alphabet};
    return true;
  }
  if (cp >= 0x1D400 && cp < 0x1D400 + 13 * 52) {
    const int32_t k = cp - 0x1D400;
    const int32_t letter = k % 52;
    out = {letter < 26 ? 'A' + letter : 'a' + letter - 26, k_latin[k / 52]};
    return true;
  }
  if (cp == 0x1D6A4 || cp == 0x1D6A5) {  // dotless i and j, italic
    out = {cp == 0x1D6A4 ? 0x131 : 0x237, math_alphabet::italic};
    return true;
  }
  if (cp >= 0x1D6A8 && cp < 0x1D6A8 + 5 * 58) {
    const int32_t k = cp - 0x1D6A8;
    out = {k_greek_letters[k % 58], k_greek[k / 58]};
    return true;
  }
  if (cp == 0x1D7CA || cp == 0x1D7CB) {  // bold capital and small digamma
    out = {cp == 0x1D7CA ? 0x3DC : 0x3DD, math_alphabet::bold};
    return true;
  }
  if (cp >= 0x1D7CE && cp <= 0x1D7FF) {
    const int32_t k = cp - 0x1D7CE;
    out = {'0' + k % 10, k_digits[k / 10]};
    return true;
  }
  return false;
}

int32_t private_use_character(int32_t code_point) {
  struct meaning {
    int32_t code, character;
  };
  static constexpr meaning k_private_use[] = {
      {0xE083, 0x002B},                                       // plus
      {0xE091, 0x005E}, {0xE096, 0x02DC}, {0xE098, 0x2192},   // wide hat, tilde, vector arrow
      {0xE421, 0x2A7E}, {0xE425, 0x2A7D},                     // slanted greater and less or equal
      {0xEC09, 0x2016},                                       // double vertical bar
  };
  for (const meaning& m : k_private_use)
    if (m.code == code_point) return m.character;
  return code_point;
}

int32_t symbol_spelling(int32_t code_point) {
  struct spelling {
    int32_t from, to;
  };
  static constexpr spelling k_spellings[] = {
      // The bullet operator is the bullet (\bullet of KaTeX and MathJax), not
      // the dot operator; the n-ary circled operators are symbols of their own.
      {0x2219, 0x2022},
      // Combining accents written as characters of their own: the spacing marks.
      {0x0300, 0x0060}, {0x0301, 0x00B4}, {0x0302, 0x005E}, {0x0303, 0x02DC}, {0x0304, 0x00AF},
      {0x0305, 0x00AF}, {0x0306, 0x02D8}, {0x0307, 0x02D9}, {0x0308, 0x00A8}, {0x030A, 0x02DA},
      {0x030C, 0x02C7}, {0x203E, 0x00AF}, {0x20D6, 0x2190}, {0x20D7, 0x2192},
  };
  for (const spelling& s : k_spellings)
    if (s.from == code_point) return s.to;
  return code_point;
}
