/*
 * Converts colour records between RGB, CMYK and grey, and into 8-bit or percent values. Components
 * become fractions 0..1 through frac, the arithmetic runs in double, and to_component, percent_of
 * or the 8-bit scaling rounds the result. The three color_to_ functions choose by the record's
 * model: RGB and CMYK records are copied or sent through rgb_to_cmyk and cmyk_to_rgb, while any
 * other model is read as a lightness in component 0. No state is kept between calls, so they may
 * come in any order.
 */
#include "core/model/ceqn_color_math.h"

#include <algorithm>

#include "core/services/layout_numbers.h"

namespace {

constexpr double k_full = 65535.0;

double frac(uint16_t v) { return v / k_full; }
// The caller must keep f within 0..1: the cast to 16 bits would wrap a value outside that range
// instead of capping it.
uint16_t to_component(double f) { return static_cast<uint16_t>(round_to_int(f * k_full)); }
// The result is a whole percent, so the way back is not exact: 32767 is 49.999 percent and gives
// 50.
int32_t percent_of(uint16_t v) { return round_to_int(v / k_full * 100.0); }

// A record that is not CMYK is read as three separate channels. A grey record must not come here,
// since its lightness is in component 0 alone and would be taken for red; color_to_grey_percent
// tests the model first for this reason.
void rgb_of(const color_unit_t& c, double& r, double& g, double& b) {
  if (c.model == color_unit_t::model_cmyk) {
    uint16_t rgb[3];
    cmyk_to_rgb(c.component, rgb);
    r = frac(rgb[0]), g = frac(rgb[1]), b = frac(rgb[2]);
  } else {
    r = frac(c.component[0]), g = frac(c.component[1]), b = frac(c.component[2]);
  }
}

}  // namespace

void rgb_to_cmyk(const uint16_t rgb[3], uint16_t cmyk[4]) {
  const double r = frac(rgb[0]), g = frac(rgb[1]), b = frac(rgb[2]);
  // K is 1 minus the largest channel, so none of the differences below falls under 0. They are not
  // divided by 1 - K, which is what lets cmyk_to_rgb undo the conversion up to rounding. For r, g,
  // b = 0.2, 0.6, 0.4, K is 0.4 and C, M, Y are 0.4, 0, 0.2; going back, 1 - (0.4 + 0.4) is 0.2
  // again.
  const double k = std::min({1.0 - r, 1.0 - g, 1.0 - b});
  double c = 0, m = 0, y = 0;
  if (k < 1.0) {
    c = std::clamp(1.0 - r - k, 0.0, 1.0);
    m = std::clamp(1.0 - g - k, 0.0, 1.0);
    y = std::clamp(1.0 - b - k, 0.0, 1.0);
  }
  cmyk[0] = to_component(c);
  cmyk[1] = to_component(m);
  cmyk[2] = to_component(y);
  cmyk[3] = to_component(k);
}

void cmyk_to_rgb(const uint16_t cmyk[4], uint16_t rgb[3]) {
  const double k = frac(cmyk[3]);
  // Ink and K together can exceed 1, for example 0.8 + 0.5. Without the cap the channel would be
  // -0.3 and wrap in to_component; with it the channel is 0.
  for (int i = 0; i < 3; ++i) rgb[i] = to_component(1.0 - std::min(1.0, frac(cmyk[i]) + k));
}

void color_to_rgb8(const color_unit_t& c, int32_t& r, int32_t& g, int32_t& b) {
  uint16_t rgb[3] = {0, 0, 0};
  if (is_rgb_model(c.model)) {
    std::copy(c.component, c.component + 3, rgb);
  } else if (c.model == color_unit_t::model_cmyk) {
    cmyk_to_rgb(c.component, rgb);
  } else {
    rgb[0] = rgb[1] = rgb[2] = c.component[0];
  }
  // The scaling goes from the 16-bit value straight to 0..255: a grey of 32767 gives 127.498 and
  // so 127, which is 0x7F.
  r = round_to_int(rgb[0] / k_full * 255.0);
  g = round_to_int(rgb[1] / k_full * 255.0);
  b = round_to_int(rgb[2] / k_full * 255.0);
}

void color_to_cmyk_percent(const color_unit_t& c, int32_t& cy, int32_t& m, int32_t& y,
                           int32_t& k) {
  uint16_t cmyk[4];
  if (is_rgb_model(c.model)) {
    rgb_to_cmyk(c.component, cmyk);
  } else if (c.model == color_unit_t::model_cmyk) {
    std::copy(c.component, c.component + 4, cmyk);
  } else {
    // Grey uses K alone and returns early, because cmyk has not been filled on this path. A
    // lightness of 32767 is 50 percent and gives K = 50.
    cy = m = y = 0;
    k = 100 - percent_of(c.component[0]);
    return;
  }
  cy = percent_of(cmyk[0]);
  m = percent_of(cmyk[1]);
  y = percent_of(cmyk[2]);
  k = percent_of(cmyk[3]);
}

void color_to_grey_percent(const color_unit_t& c, int32_t& black, int32_t& lightness) {
  if (is_rgb_model(c.model) || c.model == color_unit_t::model_cmyk) {
    double r, g, b;
    rgb_of(c, r, g, b);
    // The weights add up to 1, so white gives 100. Pure green gives 59, and full cyan, which is r,
    // g, b = 0, 1, 1, gives 70.
    lightness = round_to_int(100.0 * (0.30 * r + 0.59 * g + 0.11 * b));
  } else {
    lightness = percent_of(c.component[0]);
  }
  // Black is taken from the rounded lightness, so the two add up to exactly 100.
  black = 100 - lightness;
}
