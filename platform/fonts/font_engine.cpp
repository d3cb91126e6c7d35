#include "platform/fonts/font_engine.h"

#include "platform/dc/cairo_dc.h"

namespace vq::platform {

font_engine::font_engine() = default;
font_engine::~font_engine() = default;

dc& font_engine::screen_dc() {
  // A one-pixel image: measuring needs a context to select fonts into, not pixels.
  if (!screen_dc_) screen_dc_ = std::make_unique<cairo_dc>(1, 1);
  return *screen_dc_;
}

bool normalise_font_request(font_request& request) {
  constexpr std::int32_t max_size = 32767;
  if (request.height < 1 || request.height > max_size) return false;
  if (request.width < 0 || request.width > max_size) return false;
  if (request.face.size() > max_face_name_bytes) request.face.resize(max_face_name_bytes);
  // A cut inside a string must not leave a terminator in the name.
  if (auto nul = request.face.find('\0'); nul != std::string::npos) request.face.resize(nul);
  return true;
}

}  // namespace vq::platform
