#pragma once
// PostScript glyph names of character codes, for characters shown by name
// (glyphshow) instead of by byte.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/services/text_helpers.h"  // unicode_to_mac_roman

struct eps_glyph_name_t {
  uint16_t code;
  const char* name;
};

// 256 names indexed by Mac OS Roman code (Adobe Glyph List names of the Mac
// OS Roman characters; ".notdef" and ".null" for the control codes).
extern const eps_glyph_name_t mac_roman_glyph_names[256];
// Unicode -> name for characters outside Mac OS Roman, ended by code 0.
extern const eps_glyph_name_t extra_glyph_names[];

// The Mac OS Roman code of a code point, 0 when it has none.
// The name of a code point in the extra table (at most 1000 rows are
// searched), null when absent.
const char* find_extra_glyph_name(uint32_t code_point);
// The name of a character code of the text faces (Windows-1252 for 128..159,
// Unicode otherwise): through Mac OS Roman, then the extra table; null when
// neither has it.
const char* eps_glyph_name(uint32_t code);
// "uniXXXX" (four or more hex digits) for a code point.
std::string uni_glyph_name(uint32_t code_point);
// The name of a text character as eps_glyph_name gives it, else "uniXXXX" of
// its code point; empty for a code that is no character (the undefined
// Windows-1252 positions, surrogates).
std::string eps_text_glyph_name(uint32_t code);
// The code point a glyph name stands for: the Mac OS Roman name of a code from
// 32 up, a name of the extra table, or "uni" and four to six hex digits; 0
// for any other name.
uint32_t glyph_name_code_point(std::string_view name);
