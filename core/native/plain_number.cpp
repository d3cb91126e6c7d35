#include "core/native/plain_number.h"

#include "core/base/vq_error.h"

bool plain_number::read(std::string_view text, plain_number& out) {
  // Gathered in locals, as stores into `out` could alias the text's bytes.
  bool minus = false;
  uint64_t digits = 0;
  int32_t count = 0, fraction = 0;
  size_t i = 0;
  if (i < text.size() && text[i] == '-') {
    minus = true;
    ++i;
  }
  bool dot = false;
  bool plain = true;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      if (++count > 15) {
        plain = false;
        break;
      }
      digits = digits * 10 + static_cast<uint64_t>(c - '0');
      if (dot) ++fraction;
    } else if (c == '.' && !dot) {
      dot = true;
    } else {
      plain = false;
      break;
    }
  }
  out = plain_number{minus, digits, count, fraction};
  return plain && count > 0;
}

int32_t plain_number::to_int() const {
  uint64_t whole = digits;
  for (int32_t i = 0; i < fraction; ++i) whole /= 10;
  const uint64_t limit = minus ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
  if (whole > limit) throw_vq_error(vq_err_malformed_number);
  return minus ? static_cast<int32_t>(-static_cast<int64_t>(whole)) : static_cast<int32_t>(whole);
}

double plain_number::to_double() const {
  // Up to 15 digits and a power of ten up to 22 are exact doubles, so one
  // division rounds exactly as reading the text does.
  static constexpr double k_powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const double v = static_cast<double>(digits) / k_powers[fraction];
  return minus ? -v : v;
}
