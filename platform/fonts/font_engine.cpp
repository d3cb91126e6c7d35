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

std::string_view metric_alias_target(std::string_view face) {
  struct metric_alias {
    std::string_view name;
    std::string_view target;
  };
  // clang-format off
  static constexpr metric_alias aliases[] = {
      {"Times New Roman", "Liberation Serif"},
      {"Arial",           "Liberation Sans"},
      {"Courier New",     "Liberation Mono"},
  };
  // clang-format on
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (const metric_alias& a : aliases) {
    if (a.name.size() != face.size()) continue;
    bool same = true;
    for (size_t i = 0; i < face.size() && same; ++i) same = lower(face[i]) == lower(a.name[i]);
    if (same) return a.target;
  }
  return {};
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
