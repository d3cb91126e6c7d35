#include "platform/fonts/code_map.h"

#include "platform/codepage.h"

namespace vq::platform {

char32_t font_code_to_unicode(std::uint16_t code, bool symbol_encoded) {
  constexpr char32_t symbol_base = 0xF000;
  if (code == 0) return 0;
  if (code <= 0xFF) return symbol_encoded ? symbol_base + code : char32_t(cp1252_to_unicode(code));
  if (symbol_encoded) return 0;
  return char32_t(dbcs_to_unicode(code));
}

}  // namespace vq::platform
