#pragma once
// The vocabulary tables of the MTEF readers: characters that become native
// symbols or stretchy glyphs, and embellishments that become accents.
#include <cstdint>
#include <span>
#include <string_view>

struct mtef_code_row {
  int32_t code;   // character code or 8-bit font position
  int32_t value;     // native symbol number or glyph subtype
  const char* name;  // the symbol's name, or the glyph's class
};

// Each -1 when the code has no entry.
int32_t mtef_greek_symbol(int32_t code);        // typefaces 4 and 5
int32_t mtef3_symbol(int32_t code);             // version 3, typefaces 6 and 11
int32_t mtef3_expanding_glyph(int32_t code);    // version 3, typeface 22
int32_t mtef5_symbol(int32_t position);         // version 5, typeface 6
int32_t mtef5_extra_symbol(int32_t position);   // version 5, typeface 11

// The tables themselves (for their tests).
std::span<const mtef_code_row> mtef_greek_table();
std::span<const mtef_code_row> mtef3_symbol_table();
std::span<const mtef_code_row> mtef3_expanding_table();
std::span<const mtef_code_row> mtef5_symbol_table();
std::span<const mtef_code_row> mtef5_extra_table();

// Version 3 embellishment: "\A(position,type)", or empty for no accent.
std::string_view mtef3_embellishment(int32_t type);
// Version 5 embellishment: an accent "\A(p,k)", an arrow template whose
// box holds "%" for the character, or empty.
std::string_view mtef5_embellishment(int32_t type);
