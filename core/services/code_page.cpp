/*
 * Forwards both Windows-1252 conversions to the platform layer and keeps no mapping table here.
 */
#include "core/services/code_page.h"

#include "platform/codepage.h"

std::uint16_t cp1252_to_unicode(std::uint16_t code) {
  return vq::platform::cp1252_to_unicode(code);
}

std::uint16_t unicode_to_cp1252(std::uint16_t code_point) {
  return vq::platform::unicode_to_cp1252(code_point);
}
