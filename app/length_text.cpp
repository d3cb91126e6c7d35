/*
 * Turns lengths into short decimal or pica text and reads such text back. format_size_text tries
 * the "1p6" form for picas and leaves what does not fit to format_number; parse_length_text
 * accepts both forms. The three share no state.
 */
#include "app/length_text.h"

#include <cmath>

#include "core/services/layout_numbers.h"
#include "platform/number_format.h"

std::string format_number(float value, std::int32_t decimals, bool plus_sign) {
  if (value == 0.0f) return "0";
  std::string out;
  if (value < 0) {
    out += '-';
    value = -value;
  } else if (plus_sign) {
    out += '+';
  }
  const bool signed_text = !out.empty();
  float whole = std::trunc(value);
  float f = value - whole;
  float scale = 1.0f;
  for (std::int32_t i = 0; i < decimals; ++i) scale *= 10.0f;
  // The digit loop below truncates, so the rounding is done here: 1.996 with 2 decimals has f =
  // 1.0015, which carries into the whole part and gives "2".
  f += 0.55f / scale;
  if (f >= 1.0f) {
    f -= 1.0f;
    whole += 1.0f;
  }
  // A signed number below 1 is written without its zero: -0.5 gives "-.5", but an unsigned 0.5
  // gives "0.5".
  if (whole != 0.0f || !signed_text) out += vq::platform::format_fixed(whole, 0);
  if (f == 0.0f || decimals == 0) return out;
  std::string digits;
  for (std::int32_t i = 0; i < decimals; ++i) {
    f *= 10.0f;
    const int d = static_cast<int>(f);
    digits += static_cast<char>('0' + d);
    f -= static_cast<float>(d);
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (!digits.empty()) out += '.' + digits;
  return out;
}

std::string format_size_text(float value, std::int32_t decimals, std::int32_t unit) {
  if (unit == 6) {
    const std::int32_t picas = static_cast<std::int32_t>(std::floor(value));
    const float points = (value - static_cast<float>(picas)) * 12.0f;
    const std::int32_t whole_points = round_to_int(points);
    // 1.99999 picas rounds to 12 points; the last test refuses "1p12" and format_number writes a
    // decimal instead.
    if (std::fabs(points - static_cast<float>(whole_points)) / 12.0f < 0.0001f && whole_points < 12) {
      return vq::platform::format_printf("%0dp%0d", picas, whole_points);
    }
  }
  return format_number(value, decimals);
}

float parse_length_text(std::string_view text) {
  if (text.empty()) return 0.0f;
  text = text.substr(0, 255);
  std::size_t p = text.find('p');
  if (p == std::string_view::npos) p = text.find('P');
  double whole = 0.0;
  // A digit must follow the p, so "12 pt" is not read as picas; "1p6" gives 1 + 6/12 = 1.5.
  if (p != std::string_view::npos && p + 1 < text.size() && text[p + 1] >= '0' && text[p + 1] <= '9') {
    double points = 0.0;
    vq::platform::parse_double_prefix(text.substr(0, p), whole);
    vq::platform::parse_double_prefix(text.substr(p + 1), points);
    return static_cast<float>(whole + points / 12.0);
  }
  vq::platform::parse_double_prefix(text, whole);
  return static_cast<float>(whole);
}
