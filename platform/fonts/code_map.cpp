/*
 * Sorts codes by range, testing the Unicode flag first so that a flagged code never reaches the
 * byte and double-byte rules.
 */
#include "platform/fonts/code_map.h"

#include "platform/codepage.h"

namespace vq::platform {

char32_t font_code_to_unicode(font_code code, bool symbol_encoded) {
  constexpr char32_t symbol_base = 0xF000;
  if (is_unicode_font_code(code)) {
    const char32_t c = code & ~unicode_code_flag;
    return c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) ? 0 : c;
  }
  if (code == 0 || code > 0xFFFF) return 0;
  // Byte 0x41 gives U+F041 in a symbol face and U+0041 elsewhere.
  if (code <= 0xFF) return symbol_encoded ? symbol_base + code : char32_t(cp1252_to_unicode(code));
  if (symbol_encoded) return 0;
  return char32_t(dbcs_to_unicode(std::uint16_t(code)));
}

}  // namespace vq::platform
