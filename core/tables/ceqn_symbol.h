#pragma once
// One row of the symbol table and of the sum and integral variant tables.

#include <cstdint>

struct ceqn_symbol {
  int32_t id;             // symbol number; in the symbol table the row index
  int32_t font_slot;      // which of the 16 font-name slots of a size group draws it
  int32_t spacing_class;  // `spacing_class` of the symbol
  uint16_t code;          // character code of the glyph in that font
  const char* name;       // backslash word, e.g. "\\alpha"
};

inline constexpr int32_t k_symbol_count = 717;     // ids 0..716
inline constexpr int32_t k_sorted_symbol_count = 531;  // rows 0..530 in byte order of names
inline constexpr int32_t k_unknown_symbol = 716;   // fallback "\unknown"
inline constexpr int32_t k_sum_symbol = 450;
inline constexpr int32_t k_int_symbol = 228;
inline constexpr int32_t k_oint_symbol = 346;
inline constexpr int32_t k_xint_symbol = 529;
