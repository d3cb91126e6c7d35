/*
 * Converts between typed text, numbers and points. Typed text becomes a number in
 * parse_length_text, convert_to_points brings it to points, and format_points_in_unit writes
 * points in a chosen unit; reexpress_length_text runs the three in a row. The pica writers share
 * pica_form and fall back to decimals when it returns nothing. The document serves only for its
 * full size, on which percent lengths depend.
 */
#include "core/services/number_text.h"

#include <cmath>
#include <limits>

#include "core/model/ceqn.h"
#include "core/services/layout_numbers.h"
#include "core/services/message_texts.h"
#include "platform/number_format.h"

namespace {

// Unit 2, points, has no constant: it takes the default branch of the switches, as unknown codes
// do.
constexpr std::int32_t k_unit_percent = 1;
constexpr std::int32_t k_unit_q = 3;
constexpr std::int32_t k_unit_mm = 4;
constexpr std::int32_t k_unit_inch = 5;
constexpr std::int32_t k_unit_pica = 6;
constexpr double k_points_per_q = 0.708661;
constexpr double k_points_per_mm = 2.83465;
constexpr double k_points_per_inch = 72.0;
constexpr double k_points_per_pica = 12.0;
// The pica form is used when it is exact to this part of a pica.
constexpr double k_pica_exactness = 0.0001;
// Typed lengths are at most this long.
constexpr std::size_t k_max_length_text = 255;

// clang-format off
struct range_row {
  float low;
  float high;
  std::int32_t message_id;
  std::string_view reset_text;
};
// The kind passed to check_value_range is the row's index, so the order of the rows matters.
constexpr range_row k_ranges[] = {
    {-500.0f, 999.0f, msg_range_0_999, "100"},
    {-127.0f, 127.0f, msg_range_0_127, "127"},
    {-179.0f, 179.0f, msg_range_0_179, "179"},
    {-300.0f, 44.8f, msg_range_0_44, "44.8"},
    {-1.8f, 1.77f, msg_range_0_1, "1.7"},
    {-50.0f, 99.0f, msg_range_0_1, "1p0"},
};
// clang-format on

// "3.5000000" -> "3.5", "1.0000000" -> "1", "0.0000000" -> "0".
std::string trimmed_fixed(double value) {
  std::string s = vq::platform::format_printf("%.7f", value);
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  // A tiny negative value prints as "-0.0000000" and is trimmed to "-0", which must not reach the
  // user.
  if (s.empty() || s == "-" || s == "-0") s = "0";
  return s;
}

// "1p6" for a pica value when it is exact, else nothing.
std::optional<std::string> pica_form(double picas) {
  double whole = std::trunc(picas);
  // For 1.5 picas, whole is 1 and points is 0.5 * 12 = 6, giving "1p6".
  double points = std::round((picas - whole) * k_points_per_pica);
  // 1.99999 picas round to 12 points, which become "2p0" and not "1p12".
  if (std::fabs(points) >= k_points_per_pica) {  // 11.9999 points make the next pica
    whole += points > 0 ? 1.0 : -1.0;
    points = 0.0;
  }
  // 1.3 picas round to 4 points, but 1p4 is 1.3333; the difference is too large, so the caller
  // writes decimals.
  if (std::fabs(picas - (whole + points / k_points_per_pica)) >= k_pica_exactness) {
    return std::nullopt;
  }
  return vq::platform::format_printf("%0dp%0d", int(whole), int(points));
}

double leading_number(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  double value = 0.0;
  if (vq::platform::parse_double_prefix(text, value) == 0) return 0.0;
  return value;
}

}  // namespace

std::string format_number(float value, std::int32_t decimals, bool plus_sign) {
  if (value == 0.0f || !std::isfinite(value)) return "0";
  std::string out;
  if (value < 0.0f) {
    out.push_back('-');
    value = -value;
  } else if (plus_sign) {
    out.push_back('+');
  }
  const bool signed_text = !out.empty();
  // The integer part in 64 bits: large floats stay defined.
  const float limit = float(std::numeric_limits<std::int64_t>::max() / 2);
  // Pins the value near 4.6e18, so that the cast to 64 bits stays defined; the 0.55 bias can then
  // still carry into whole without overflow.
  if (!(value < limit)) value = limit;
  std::int64_t whole = std::int64_t(value);
  float fraction = value - float(whole);
  float scale = 1.0f;
  for (std::int32_t i = 0; i < decimals; ++i) scale *= 10.0f;
  fraction += 0.55f / scale;
  // The bias can carry into the integer part: 0.996 with 2 decimals becomes 1.0015, so whole is 1
  // and the text ends up as "1".
  if (fraction >= 1.0f) {
    fraction -= 1.0f;
    ++whole;
  }
  if (whole != 0 || !signed_text) out += std::to_string(whole);
  if (fraction == 0.0f || decimals <= 0) return out;
  // The point goes in before the digits, so the trimming of zeros below stops at it and 100 keeps
  // its own zeros.
  out.push_back('.');
  for (std::int32_t i = 0; i < decimals; ++i) {
    fraction *= 10.0f;
    // Float multiplication can round a fraction just under 1 up to 10, which would write a
    // character past '9'.
    const int digit = std::min(9, int(fraction));
    out.push_back(char('0' + digit));
    fraction -= float(digit);
  }
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out;
}

float parse_length_text(std::string_view text) {
  if (text.empty()) return 0.0f;
  text = text.substr(0, k_max_length_text);
  std::size_t p = text.find('p');
  if (p == std::string_view::npos) p = text.find('P');
  // The digit after the 'p' tells picas from a unit name: "5pt" reads as 5, while "p6" has an
  // empty left side that counts as 0 and gives 0.5.
  if (p != std::string_view::npos && p + 1 < text.size() && text[p + 1] >= '0' &&
      text[p + 1] <= '9') {
    return float(leading_number(text.substr(0, p)) +
                 leading_number(text.substr(p + 1)) / k_points_per_pica);
  }
  return float(leading_number(text));
}

double convert_to_points(std::int32_t unit, double value, const ceqn* doc) {
  switch (unit) {
    // With a full size of 12, 50 percent gives 6 points.
    case k_unit_percent: return doc != nullptr ? value * doc->get_full_size() / 100.0 : value;
    case k_unit_q: return value * k_points_per_q;
    case k_unit_mm: return value * k_points_per_mm;
    case k_unit_inch: return value * k_points_per_inch;
    case k_unit_pica: return value * k_points_per_pica;
    default: return value;
  }
}

std::string format_points_in_unit(std::int32_t unit, float points, const ceqn* doc) {
  // Written as a negated test so that a NaN size is refused too. It applies to every unit, not
  // only to percent, where the size is the divisor.
  if (doc == nullptr || !(doc->get_full_size() > 0.0f)) return {};
  const double p = double(round_to_int(points * 1000000.0f)) / 1000000.0;
  switch (unit) {
    case k_unit_percent: return trimmed_fixed(p * 100.0 / doc->get_full_size());
    case k_unit_q: return trimmed_fixed(p / k_points_per_q);
    case k_unit_mm: return trimmed_fixed(p / k_points_per_mm);
    case k_unit_inch: return trimmed_fixed(p / k_points_per_inch);
    case k_unit_pica: {
      // 18 points are 1.5 picas and give "1p6"; 18.5 points have no exact form and give
      // "1.5416667".
      const double picas = p / k_points_per_pica;
      if (auto form = pica_form(picas)) return *form;
      return trimmed_fixed(picas);
    }
    default: return trimmed_fixed(p);
  }
}

std::string format_size_text(float value, std::int32_t decimals, std::int32_t unit) {
  if (unit == k_unit_pica) {
    if (auto form = pica_form(value)) return *form;
  }
  return format_number(value, decimals, false);
}

std::string reexpress_length_text(std::string_view text, std::size_t capacity,
                                  std::int32_t from_unit, std::int32_t to_unit, const ceqn* doc) {
  const double points = convert_to_points(from_unit, parse_length_text(text), doc);
  std::string out = format_points_in_unit(to_unit, float(points), doc);
  // Must come before the subtraction below, which would wrap a capacity of 0 to a huge size.
  if (capacity == 0) return {};
  if (out.size() > capacity - 1) out.resize(capacity - 1);
  return out;
}

namespace {

// An integral value as int32, clamped to its range (NaN gives 0).
std::int32_t clamped(double integral) {
  if (std::isnan(integral)) return 0;
  if (integral >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (integral <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return std::int32_t(integral);
}

}  // namespace

// The widening to double is exact, and double holds both int32 limits, which float cannot. For
// -1.5 this gives -1 and floor_to_int gives -2.
std::int32_t ceil_to_int(float value) { return clamped(std::ceil(double(value))); }

std::int32_t floor_to_int(float value) { return clamped(std::floor(double(value))); }

std::optional<range_violation> check_value_range(std::int32_t kind, float value) {
  // An unknown kind has no limits, so its value passes unchecked.
  if (kind < 0 || kind >= std::int32_t(std::size(k_ranges))) return std::nullopt;
  const range_row& row = k_ranges[kind];
  // Both limits are allowed values; NaN fails the test and is reported as out of range.
  if (value >= row.low && value <= row.high) return std::nullopt;
  return range_violation{row.message_id, row.reset_text};
}
