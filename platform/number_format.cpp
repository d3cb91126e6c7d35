#include "platform/number_format.h"

#include <locale.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <system_error>

namespace vq::platform {
namespace {

struct locale_deleter {
  void operator()(locale_t loc) const { freelocale(loc); }
};

// The "C" locale as an object of its own (never the process locale), made once.
locale_t c_locale() {
  static const std::unique_ptr<std::remove_pointer_t<locale_t>, locale_deleter> loc(
      newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr)));
  return loc.get();
}

// Runs this thread's C-library formatting in the "C" locale while it lives.
class c_locale_scope {
 public:
  c_locale_scope() : previous_(uselocale(c_locale())) {}
  ~c_locale_scope() { uselocale(previous_); }
  c_locale_scope(const c_locale_scope&) = delete;
  c_locale_scope& operator=(const c_locale_scope&) = delete;

 private:
  locale_t previous_;
};

template <class T>
std::string integer_text(T v) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

template <class T>
std::string shortest_text(T v) {
  if (std::isnan(v)) return "nan";  // never "-nan": the sign of a NaN carries nothing
  char buf[400];                    // 5e-324 in fixed notation needs 326
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return std::string(buf, r.ptr);
}

// The text of an optional sign ('+' accepted, which from_chars refuses) and the rest.
std::string_view strip_plus(std::string_view text) {
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

template <class T>
std::optional<T> parse_whole(std::string_view text) {
  text = strip_plus(text);
  if (text.empty()) return std::nullopt;
  T value{};
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

bool starts_like_number(std::string_view text) {
  // strtod would skip white space first; our callers have already split their tokens.
  return !text.empty() && !std::isspace(static_cast<unsigned char>(text[0]));
}

bool number_char(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '+' ||
         c == '-' || c == '.' || c == '_' || c == '(' || c == ')';
}

}  // namespace

std::string format_int(std::int64_t v) { return integer_text(v); }

std::string format_uint(std::uint64_t v) { return integer_text(v); }

// to_chars with a precision writes what printf writes for a finite value,
// without a locale to switch and a format to parse for every number; printf
// keeps the rest (infinities, NaNs, left-justified widths).
std::string format_g(double v, int precision) {
  if (std::isfinite(v) && precision >= 1 && precision <= 64) {
    char buf[96];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision);
    if (r.ec == std::errc()) return std::string(buf, r.ptr);
  }
  return format_printf("%.*g", precision, v);
}

std::string format_fixed(double v, int precision, int width) {
  if (std::isfinite(v) && precision >= 0 && precision <= 64 && width >= 0 && width <= 64) {
    char buf[512];  // 1.8e308 has 309 digits before the point
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, precision);
    if (r.ec == std::errc()) {
      const auto n = static_cast<size_t>(r.ptr - buf);
      const size_t pad = n < static_cast<size_t>(width) ? static_cast<size_t>(width) - n : 0;
      std::string out(pad, ' ');
      out.append(buf, n);
      return out;
    }
  }
  return format_printf("%*.*f", width, precision, v);
}

std::string format_shortest(float v) { return shortest_text(v); }

std::string format_shortest(double v) { return shortest_text(v); }

std::string format_printf(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::string out = vformat_printf(format, args);
  va_end(args);
  return out;
}

std::string vformat_printf(const char* format, std::va_list args) {
  c_locale_scope in_c_locale;
  char small[256];
  std::va_list again;
  va_copy(again, args);
  const int n = std::vsnprintf(small, sizeof small, format, args);
  if (n < 0) {
    va_end(again);
    return std::string();
  }
  if (std::size_t(n) < sizeof small) {
    va_end(again);
    return std::string(small, std::size_t(n));
  }
  std::string out(std::size_t(n) + 1, '\0');
  std::vsnprintf(out.data(), out.size(), format, again);
  va_end(again);
  out.resize(std::size_t(n));
  return out;
}

std::optional<std::int32_t> parse_int32(std::string_view text) {
  return parse_whole<std::int32_t>(text);
}

std::optional<std::int64_t> parse_int64(std::string_view text) {
  return parse_whole<std::int64_t>(text);
}

std::optional<double> parse_double(std::string_view text) { return parse_whole<double>(text); }

std::optional<float> parse_float(std::string_view text) { return parse_whole<float>(text); }

std::size_t parse_double_prefix(std::string_view text, double& value) {
  if (!starts_like_number(text)) return 0;
  // strtod_l needs a terminated string: copy the run of characters a number can be made
  // of (digits, signs, point, exponent, hex digits, "inf", "nan(...)"), however long.
  std::size_t n = 0;
  while (n < text.size() && number_char(text[n])) ++n;
  const std::string buf(text.substr(0, n));
  char* end = nullptr;
  const double v = strtod_l(buf.c_str(), &end, c_locale());
  if (end == buf.c_str()) return 0;
  value = v;  // out of range: +-HUGE_VAL or 0, as strtod gives
  return std::size_t(end - buf.c_str());
}

std::size_t parse_int64_prefix(std::string_view text, std::int64_t& value) {
  if (!starts_like_number(text)) return 0;
  std::size_t skip = 0;
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') skip = 1;
  std::int64_t v = 0;
  const char* first = text.data() + skip;
  const auto r = std::from_chars(first, text.data() + text.size(), v);
  if (r.ptr == first) return 0;
  if (r.ec == std::errc::result_out_of_range) {
    v = (*first == '-') ? INT64_MIN : INT64_MAX;  // clamped, as strtoll does
  }
  value = v;
  return std::size_t(r.ptr - text.data());
}

}  // namespace vq::platform
