/*
 * Turns MathType character codes and embellishment types into native symbol numbers, glyph
 * subtypes and text. Each character table is written as readable rows, and the compiler turns it
 * into a 256-entry array, so a lookup at run time is one range check and one array read.
 * Embellishments are few and are searched row by row. Which table fits depends on the version and
 * typeface, and the caller chooses it by the function it calls. The tables are constant, so calls
 * need no order.
 */
#include "import/mtef/mtef_tables.h"

#include <array>

namespace {

// clang-format off
// Greek letters of typefaces 4 and 5 (both versions): code -> symbol.
constexpr mtef_code_row k_greek[] = {
    {'A', 0, "\\Alpha"},
    {'B', 2, "\\Beta"},
    {'C', 5, "\\Chi"},
    {'D', 7, "\\Delta"},
    {'E', 10, "\\Epsilon"},
    {'F', 32, "\\Phi"},
    {'G', 14, "\\Gamma"},
    {'H', 11, "\\Eta"},
    {'I', 16, "\\Iota"},
    {'J', 512, "\\vartheta"},
    {'K', 18, "\\Kappa"},
    {'L', 19, "\\Lambda"},
    {'M', 27, "\\Mu"},
    {'N', 28, "\\Nu"},
    {'O', 30, "\\Omicron"},
    {'P', 33, "\\Pi"},
    {'Q', 45, "\\Theta"},
    {'R', 36, "\\Rho"},
    {'S', 41, "\\Sigma"},
    {'T', 44, "\\Tau"},
    {'U', 48, "\\Upsilon"},
    {'V', 507, "\\varsigma"},
    {'W', 29, "\\Omega"},
    {'X', 52, "\\Xi"},
    {'Y', 34, "\\Psi"},
    {'Z', 53, "\\Zeta"},
    {'a', 57, "\\alpha"},
    {'b', 81, "\\beta"},
    {'c', 133, "\\chi"},
    {'d', 163, "\\delta"},
    {'e', 183, "\\epsilon"},
    {'f', 375, "\\phi"},
    {'g', 197, "\\gamma"},
    {'h', 189, "\\eta"},
    {'i', 233, "\\iota"},
    {'j', 503, "\\varphi"},
    {'k', 239, "\\kappa"},
    {'l', 240, "\\lambda"},
    {'m', 294, "\\mu"},
    {'n', 339, "\\nu"},
    {'o', 348, "\\omicron"},
    {'p', 376, "\\pi"},
    {'q', 460, "\\theta"},
    {'r', 400, "\\rho"},
    {'s', 418, "\\sigma"},
    {'t', 458, "\\tau"},
    {'u', 498, "\\upsilon"},
    {'v', 504, "\\varpi"},
    {'w', 347, "\\omega"},
    {'x', 528, "\\xi"},
    {'y', 391, "\\psi"},
    {'z', 530, "\\zeta"},
    {0xA1, 48, "\\Upsilon"},
};

// Symbols of typefaces 6 and 11, version 3: code -> symbol.
constexpr mtef_code_row k_symbols3[] = {
    {'"', 195, "\\forall"},
    {'$', 192, "\\exists"},
    {'\'', 66, "\\backepsilon"},
    {'*', 63, "\\ast"},
    {'+', 378, "\\plus"},
    {'-', 291, "\\minus"},
    {'<', 469, "\\triangleleft"},
    {'>', 472, "\\triangleright"},
    {'@', 421, "\\simeqq"},
    {'C', 145, "\\coprod"},
    {'D', 222, "\\hslash"},
    {'Q', 80, "\\because"},
    {'\\', 459, "\\therefore"},
    {'^', 103, "\\bot"},
    {'a', 286, "\\mapsto"},
    {'b', 494, "\\updownarrow"},
    {'c', 47, "\\Updownarrow"},
    {'f', 442, "\\succ"},
    {'h', 218, "\\hbar"},
    {'l', 181, "\\ell"},
    {'m', 293, "\\mp"},
    {'o', 134, "\\circ"},
    {'p', 380, "\\prec"},
    {0xA3, 257, "\\leq"},
    {0xA5, 227, "\\infty"},
    {0xAB, 252, "\\leftrightarrow"},
    {0xAC, 248, "\\leftarrow"},
    {0xAD, 493, "\\uparrow"},
    {0xAE, 401, "\\rightarrow"},
    {0xAF, 177, "\\downarrow"},
    {0xB0, 543, "\\idx_circdot"},
    {0xB1, 379, "\\pm"},
    {0xB2, 464, "\\times"},
    {0xB3, 198, "\\geq"},
    {0xB5, 390, "\\propto"},
    {0xB6, 373, "\\partial"},
    {0xB7, 126, "\\bullet"},
    {0xB8, 169, "\\div"},
    {0xB9, 304, "\\ne"},
    {0xBA, 188, "\\equiv"},
    {0xBB, 60, "\\approx"},
    {0xC0, 56, "\\aleph"},
    {0xC1, 15, "\\Im"},
    {0xC2, 35, "\\Re"},
    {0xC3, 526, "\\wp"},
    {0xC4, 352, "\\otimes"},
    {0xC5, 350, "\\oplus"},
    {0xC6, 182, "\\emptyset"},
    {0xC7, 128, "\\cap"},
    {0xC8, 147, "\\cup"},
    {0xC9, 451, "\\supset"},
    {0xCA, 452, "\\supseteq"},
    {0xCC, 437, "\\subset"},
    {0xCD, 438, "\\subseteq"},
    {0xCE, 226, "\\in"},
    {0xCF, 321, "\\notin"},
    {0xD0, 59, "\\angle"},
    {0xD1, 301, "\\nabla"},
    {0xD5, 389, "\\prod"},
    {0xD7, 129, "\\cdot"},
    {0xD8, 306, "\\neg"},
    {0xD9, 522, "\\wedge"},
    {0xDA, 519, "\\vee"},
    {0xDB, 21, "\\Leftrightarrow"},
    {0xDC, 20, "\\Leftarrow"},
    {0xDD, 46, "\\Uparrow"},
    {0xDE, 37, "\\Rightarrow"},
    {0xDF, 9, "\\Downarrow"},
    {0xE0, 167, "\\diamondsuit"},
    {0xE1, 241, "\\langle"},
    {0xE5, 450, "\\sum"},
    {0xF1, 392, "\\rangle"},
    {0xF2, 423, "\\smallint"},
};

// Expanding characters of typeface 22, version 3: code -> glyph subtype.
constexpr mtef_code_row k_expanding3[] = {
    {'(', 3, "cvariable_lparen"},
    {')', 4, "cvariable_rparen"},
    {'[', 5, "cvariable_lbracket"},
    {']', 6, "cvariable_rbracket"},
    {'{', 7, "cvariable_lbrace"},
    {'}', 8, "cvariable_rbrace"},
    {'e', 9, "cvariable_langle"},
    {'f', 10, "cvariable_rangle"},
    {0xEB, 11, "cvariable_lfloor"},
    {0xFB, 12, "cvariable_rfloor"},
    {0xE9, 13, "cvariable_lceil"},
    {0xF9, 14, "cvariable_rceil"},
    {'A', 15, "cvariable_overbrace"},
    {'B', 16, "cvariable_underbrace"},
    {'a', 22, "cvariable_vertical_line"},
    {'b', 22, "cvariable_vertical_line"},
    {'c', 24, "cvariable_vertical_double_line"},
    {'d', 24, "cvariable_vertical_double_line"},
    {'D', 29, "cvariable_leftarrow"},
    {'C', 30, "cvariable_rightarrow"},
    {'E', 31, "cvariable_leftrightarrow"},
    {0xF2, 1, "cvariable_integral"},
};

// Symbols of typeface 6, version 5: font position -> symbol.
constexpr mtef_code_row k_symbols5[] = {
    {'"', 195, "\\forall"},
    {'$', 192, "\\exists"},
    {'\'', 66, "\\backepsilon"},
    {'*', 63, "\\ast"},
    {'+', 378, "\\plus"},
    {'-', 291, "\\minus"},
    {'=', 187, "\\equal"},
    {'@', 144, "\\cong"},
    {'D', 7, "\\Delta"},
    {'W', 29, "\\Omega"},
    {'\\', 459, "\\therefore"},
    {'^', 103, "\\bot"},
    {0xA3, 257, "\\leq"},
    {0xA5, 227, "\\infty"},
    {0xAB, 252, "\\leftrightarrow"},
    {0xAC, 248, "\\leftarrow"},
    {0xAD, 493, "\\uparrow"},
    {0xAE, 401, "\\rightarrow"},
    {0xAF, 177, "\\downarrow"},
    {0xB0, 134, "\\circ"},
    {0xB1, 379, "\\pm"},
    {0xB3, 198, "\\geq"},
    {0xB4, 464, "\\times"},
    {0xB5, 390, "\\propto"},
    {0xB6, 373, "\\partial"},
    {0xB7, 126, "\\bullet"},
    {0xB8, 169, "\\div"},
    {0xB9, 304, "\\ne"},
    {0xBA, 188, "\\equiv"},
    {0xBB, 60, "\\approx"},
    {0xC0, 56, "\\aleph"},
    {0xC1, 15, "\\Im"},
    {0xC2, 35, "\\Re"},
    {0xC3, 526, "\\wp"},
    {0xC4, 352, "\\otimes"},
    {0xC5, 350, "\\oplus"},
    {0xC6, 182, "\\emptyset"},
    {0xC7, 128, "\\cap"},
    {0xC8, 147, "\\cup"},
    {0xC9, 451, "\\supset"},
    {0xCA, 452, "\\supseteq"},
    {0xCB, 437, "\\subset"},
    {0xCC, 437, "\\subset"},
    {0xCD, 438, "\\subseteq"},
    {0xCE, 226, "\\in"},
    {0xCF, 321, "\\notin"},
    {0xD0, 59, "\\angle"},
    {0xD1, 301, "\\nabla"},
    {0xD5, 389, "\\prod"},
    {0xD7, 129, "\\cdot"},
    {0xD8, 306, "\\neg"},
    {0xD9, 522, "\\wedge"},
    {0xDA, 519, "\\vee"},
    {0xDB, 21, "\\Leftrightarrow"},
    {0xDC, 20, "\\Leftarrow"},
    {0xDD, 46, "\\Uparrow"},
    {0xDE, 37, "\\Rightarrow"},
    {0xDF, 9, "\\Downarrow"},
    {0xE0, 167, "\\diamondsuit"},
    {0xE1, 241, "\\langle"},
    {0xE5, 450, "\\sum"},
    {0xF1, 392, "\\rangle"},
    {0xF2, 423, "\\smallint"},
};

// Extra symbols of typeface 11, version 5: font position -> symbol.
constexpr mtef_code_row k_extra5[] = {
    {':', 419, "\\sim"},
    {';', 420, "\\simeq"},
    {'<', 469, "\\triangleleft"},
    {'=', 269, "\\ll"},
    {'>', 472, "\\triangleright"},
    {'?', 202, "\\gg"},
    {'@', 471, "\\triangleq"},
    {'A', 471, "\\triangleq"},
    {'B', 172, "\\doteq"},
    {'C', 145, "\\coprod"},
    {'I', 84, "\\bigcap"},
    {'J', 288, "\\mho"},
    {'K', 246, "\\ldots"},
    {'L', 130, "\\cdots"},
    {'N', 162, "\\ddots"},
    {'O', 162, "\\ddots"},
    {'P', 366, "\\parallel"},
    {'Q', 80, "\\because"},
    {'R', 287, "\\measuredangle"},
    {'S', 428, "\\sphericalangle"},
    {'U', 86, "\\bigcup"},
    {'V', 513, "\\vartriangle"},
    {'W', 435, "\\square"},
    {'Z', 305, "\\nearrow"},
    {'[', 457, "\\swarrow"},
    {'\\', 305, "\\nearrow"},
    {']', 413, "\\searrow"},
    {'^', 342, "\\nwarrow"},
    {'_', 342, "\\nwarrow"},
    {'a', 286, "\\mapsto"},
    {'b', 494, "\\updownarrow"},
    {'c', 47, "\\Updownarrow"},
    {'d', 85, "\\bigcirc"},
    {'e', 343, "\\odot"},
    {'f', 442, "\\succ"},
    {'g', 129, "\\cdot"},
    {'l', 181, "\\ell"},
    {'m', 293, "\\mp"},
    {'o', 134, "\\circ"},
    {'p', 380, "\\prec"},
    {'r', 218, "\\hbar"},
    {0x80, 404, "\\rightleftarrows"},
    {0x81, 404, "\\rightleftarrows"},
    {0x82, 404, "\\rightleftarrows"},
    {0x83, 405, "\\rightleftharpoons"},
    {0x84, 405, "\\rightleftharpoons"},
    {0x85, 405, "\\rightleftharpoons"},
    {0xA7, 242, "\\lbbracket"},
    {0xA8, 393, "\\rbbracket"},
};
// clang-format on

// Embellishment types -> native text.
struct embellishment_row {
  // Matched for equality only, so the rows need no order and may leave gaps; types 1 and 19, for
  // example, have no row in either table.
  int32_t type;
  // A view of a string literal, which lives as long as the program, so callers may keep what the
  // lookups return.
  std::string_view text;
};

// clang-format off
constexpr embellishment_row k_embellishments3[] = {
    {2, "\\A(2,8)"},    // EMB_DOT
    {3, "\\A(2,9)"},    // EMB_DDOT
    {4, "\\A(2,10)"},   // EMB_TDOT
    {5, "\\A(1,5)"},    // EMB_PRIME
    {6, "\\A(1,6)"},    // EMB_DPRIME
    {7, "\\A(0,16)"},   // EMB_BPRIME
    {8, "\\A(2,4)"},    // EMB_TILDE
    {9, "\\A(2,12)"},   // EMB_HAT
    {10, "\\A(4,0)"},   // EMB_NOT
    {11, "\\A(2,3)"},   // EMB_RARROW
    {16, "\\A(4,1)"},   // EMB_MBAR
    {17, "\\A(2,2)"},   // EMB_OBAR
    {18, "\\A(1,7)"},   // EMB_TPRIME
    {20, "\\A(2,13)"},  // EMB_SMILE
};

// Types that version 3 also has keep the same text; this table adds 12 to 15 and 33 to 37. Each
// added text has a % inside a box, under "\T(44)" for 12 to 15 and "\T(43)" for 33 to 37, and is
// handed out with the % still in it. Some types share one text, such as 12 and 15, so a type
// cannot be told back from its text. The number after "\V" agrees with the subtypes in
// k_expanding3: 29 left, 30 right, 31 both ways.
constexpr embellishment_row k_embellishments5[] = {
    {2, "\\A(2,8)"},                   // EMB_DOT
    {3, "\\A(2,9)"},                   // EMB_DDOT
    {4, "\\A(2,10)"},                  // EMB_TDOT
    {5, "\\A(1,5)"},                   // EMB_PRIME
    {6, "\\A(1,6)"},                   // EMB_DPRIME
    {7, "\\A(0,16)"},                  // EMB_BPRIME
    {8, "\\A(2,4)"},                   // EMB_TILDE
    {9, "\\A(2,12)"},                  // EMB_HAT
    {10, "\\A(4,0)"},                  // EMB_NOT
    {11, "\\A(2,3)"},                  // EMB_RARROW
    {12, "\\T(44){\\B{%}\\V(29)}"},  // EMB_LARROW
    {13, "\\T(44){\\B{%}\\V(31)}"},  // EMB_BARROW
    {14, "\\T(44){\\B{%}\\V(30)}"},  // EMB_R1ARROW
    {15, "\\T(44){\\B{%}\\V(29)}"},  // EMB_L1ARROW
    {16, "\\A(4,1)"},                  // EMB_MBAR
    {17, "\\A(2,2)"},                  // EMB_OBAR
    {18, "\\A(1,7)"},                  // EMB_TPRIME
    {20, "\\A(2,13)"},                 // EMB_SMILE
    {33, "\\T(43){\\B{%}\\V(30)}"},  // EMB_U_RARROW
    {34, "\\T(43){\\B{%}\\V(29)}"},  // EMB_U_LARROW
    {35, "\\T(43){\\B{%}\\V(31)}"},  // EMB_U_BARROW
    {36, "\\T(43){\\B{%}\\V(30)}"},  // EMB_U_R1ARROW
    {37, "\\T(43){\\B{%}\\V(29)}"},  // EMB_U_L1ARROW
};
// clang-format on

// A 256-entry lookup made from the rows (-1 where no row says otherwise).
template <size_t N>
constexpr std::array<int16_t, 256> index_of(const mtef_code_row (&rows)[N]) {
  std::array<int16_t, 256> t{};
  // Zero cannot mark a missing code, because it is the number of \Alpha, the row for 'A'.
  t.fill(-1);
  // The code is the position and the value its content, so the row for 'B' sets t[66] to 2. A
  // second row with the same code would silently replace the first. A code past 255 cannot slip
  // in: the arrays are constexpr, and writing outside t stops the compilation. A value above 32767
  // would be changed by the cast without notice; the largest here is 543.
  for (const mtef_code_row& r : rows) t[static_cast<size_t>(r.code)] = static_cast<int16_t>(r.value);
  return t;
}

// The compiler fills these arrays from the rows, so a new row needs no change here. The name
// column is left out.
constexpr auto k_greek_index = index_of(k_greek);
constexpr auto k_symbols3_index = index_of(k_symbols3);
constexpr auto k_expanding3_index = index_of(k_expanding3);
constexpr auto k_symbols5_index = index_of(k_symbols5);
constexpr auto k_extra5_index = index_of(k_extra5);

// Takes any int32_t: a negative code or one from 256 up gives -1, the same answer as a code
// without a row. Callers have to test for a negative result, since 0 is a hit.
int32_t look_up(const std::array<int16_t, 256>& t, int32_t code) {
  return code >= 0 && code < 256 ? t[static_cast<size_t>(code)] : -1;
}

template <size_t N>
std::string_view embellishment(const embellishment_row (&rows)[N], int32_t type) {
  for (const embellishment_row& r : rows) {
    if (r.type == type) return r.text;
  }
  // An empty view means the type has no row; no row has an empty text, so the two cannot be
  // confused.
  return {};
}

}  // namespace

// Two codes may lead to one symbol: 'U' and 0xA1 both give 48.
int32_t mtef_greek_symbol(int32_t code) { return look_up(k_greek_index, code); }
// The same code can mean different symbols in the two versions, so this must not stand in for
// mtef5_symbol: '@' is 421 here and 144 there, and \times (464) is at 0xB2 here but at 0xB4 there.
int32_t mtef3_symbol(int32_t code) { return look_up(k_symbols3_index, code); }
// These numbers are glyph subtypes and not symbols: '{' gives 7 here, while 7 from
// mtef_greek_symbol is \Delta. The two kinds must not be mixed.
int32_t mtef3_expanding_glyph(int32_t code) { return look_up(k_expanding3_index, code); }
// The typeface has to be settled before the call, since '=' gives 187 (\equal) here and 269 (\ll)
// from mtef5_extra_symbol, and '<' has a number only there.
int32_t mtef5_symbol(int32_t position) { return look_up(k_symbols5_index, position); }
int32_t mtef5_extra_symbol(int32_t position) { return look_up(k_extra5_index, position); }

// The spans show the rows with their name column, which the lookup arrays do not carry, and stay
// valid for the whole run. Rows come in the order written, which is not by code in every table
// (mtef3_expanding_table has 0xEB before 0xE9), so a binary search cannot rely on it.
std::span<const mtef_code_row> mtef_greek_table() { return k_greek; }
std::span<const mtef_code_row> mtef3_symbol_table() { return k_symbols3; }
std::span<const mtef_code_row> mtef3_expanding_table() { return k_expanding3; }
std::span<const mtef_code_row> mtef5_symbol_table() { return k_symbols5; }
std::span<const mtef_code_row> mtef5_extra_table() { return k_extra5; }

// Type 2 gives "\A(2,8)" in both versions, while type 12 is empty here and "\T(44){\B{%}\V(29)}"
// in version 5.
std::string_view mtef3_embellishment(int32_t type) { return embellishment(k_embellishments3, type); }
std::string_view mtef5_embellishment(int32_t type) { return embellishment(k_embellishments5, type); }
