#include "core/services/display_color.h"

#include "core/services/user_settings.h"

vq_colorref grey_of_color(vq_colorref color) {
  // 0.30 R + 0.59 G + 0.11 B truncated, in hundredths so no rounding error creeps in.
  const std::uint32_t grey =
      (30u * vq_get_r(color) + 59u * vq_get_g(color) + 11u * vq_get_b(color)) / 100u;
  const auto g = std::uint8_t(grey);  // at most 255
  return vq_rgb(g, g, g);
}

vq_colorref filter_display_color(vq_colorref color) {
  return get_user_settings().SColorInGray != 0 ? grey_of_color(color) : color;
}
