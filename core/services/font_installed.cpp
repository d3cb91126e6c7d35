#include "core/services/font_installed.h"

#include "platform/fonts/font_service.h"

bool is_font_installed(const char* face) {
  if (face == nullptr || *face == '\0') return false;
  return vq::platform::font_service().is_font_installed(face);
}
