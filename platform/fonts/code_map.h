#pragma once
// Which Unicode character a font code stands for, before the face's own
// character map finds its glyph.
#include <cstdint>

#include "platform/fonts/font_types.h"

namespace vq::platform {

// Single bytes (0..255) of a symbol-encoded face stand for U+F000 + byte (the
// Microsoft symbol cmap); of any other face for their Windows-1252 character.
// Codes above 255 are CP932 double-byte codes (lead << 8 | trail); a Unicode
// code (unicode_font_code) stands for its character in any face. Answers 0
// when the code stands for no character (undefined Windows-1252 positions,
// double-byte codes in a symbol face, codes CP932 lacks, code 0, a Unicode
// code beyond U+10FFFF or of a surrogate).
char32_t font_code_to_unicode(font_code code, bool symbol_encoded);

}  // namespace vq::platform
