#pragma once
// The TeX grammar: one row per production, each with the action that builds
// its result. Row 0 is the start production ($accept -> input $end).
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "import/tex/tex_symbols.h"

class tex_reader_state;
struct tex_value;

// An action gets the values of the right-hand side (v[0] is $1) and the
// result, which starts as a copy of $1; false stops the parse (a node could
// not be made).
using tex_action = bool (*)(tex_reader_state& s, tex_value* v, tex_value& out, int32_t arg);

inline constexpr int32_t tex_max_rhs = 7;

struct tex_rule {
  tex_symbol lhs;
  int32_t length;
  std::array<tex_symbol, tex_max_rhs> rhs;
  tex_action action;
  int32_t arg;  // the action's parameter
};

std::span<const tex_rule> tex_grammar();

// ---- Action parameters.
// Positions in the right-hand side of the base, limits word, subscript and
// superscript (tex_none when absent).
inline constexpr int32_t tex_none = 15;
constexpr int32_t tex_slots(int32_t base, int32_t lim, int32_t sub, int32_t sup) {
  return base | lim << 4 | sub << 8 | sup << 12;
}
constexpr int32_t tex_slot_base(int32_t arg) { return arg & 15; }
constexpr int32_t tex_slot_limits(int32_t arg) { return arg >> 4 & 15; }
constexpr int32_t tex_slot_sub(int32_t arg) { return arg >> 8 & 15; }
constexpr int32_t tex_slot_sup(int32_t arg) { return arg >> 12 & 15; }
// Two numbers in one parameter (template and glyph, left and right glyph, bar and code, ...).
constexpr int32_t tex_glyph_pair(int32_t a, int32_t b) { return a << 8 | b; }
constexpr int32_t tex_pair_first(int32_t arg) { return arg >> 8; }
constexpr int32_t tex_pair_second(int32_t arg) { return arg & 255; }
constexpr int32_t tex_accent(int32_t position, int32_t type) { return tex_glyph_pair(position, type); }
constexpr int32_t tex_bar(int32_t glyph, int32_t code) { return tex_glyph_pair(glyph, code); }
constexpr int32_t tex_integral(int32_t contour, int32_t count) { return tex_glyph_pair(contour, count); }
// Group alignment words: which codes they set and to what.
inline constexpr int32_t tex_align_both = 0;  // both codes 0, no "given" mark
constexpr int32_t tex_align_h(int32_t code) { return tex_glyph_pair(1, code); }
constexpr int32_t tex_align_v(int32_t code) { return tex_glyph_pair(2, code); }
