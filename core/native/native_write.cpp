#include "core/native/native_write.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "core/base/mystring.h"
#include "core/base/myvm_pc.h"
#include "core/native/native_escape.h"

namespace {

// Most numbers of a text (attribute fields, variants) are one digit.
template <class T>
char* emit_integer(char* at, T value) {
  if (static_cast<uint64_t>(value) <= 9) {  // a negative value casts far above
    *at = static_cast<char>('0' + value);
    return at + 1;
  }
  return std::to_chars(at, at + k_native_int_room, value).ptr;
}

}  // namespace

void native_make_room_slow(mystring& out, uint32_t n) {
  const uint64_t length = out.length();
  if (length + n <= out.capacity()) return;
  uint64_t more = std::max<uint64_t>(n, out.capacity());
  if (length + more + 1 > myvm_pc::max_block) more = n;
  out.reserve(static_cast<uint32_t>(more));
}

void native_put_escaped(mystring& out, std::string_view text) {
  // Room for every byte escaped, taken a slice at a time so that the room
  // asked for stays small whatever the text.
  constexpr size_t k_slice = 4096;
  while (!text.empty()) {
    const std::string_view slice = text.substr(0, k_slice);
    native_commit(out, native_emit_escaped(native_room(out, static_cast<uint32_t>(2 * slice.size())), slice));
    text.remove_prefix(slice.size());
  }
}

char* native_emit_int(char* at, int64_t value) { return emit_integer(at, value); }

char* native_emit_uint(char* at, uint64_t value) { return emit_integer(at, value); }

char* native_emit_float(char* at, float value) {
  // Plain decimal, never an exponent; a NaN is "nan" whatever its sign bit.
  if (std::isnan(value)) return native_emit(at, "nan");
  // A whole number below 2^24 is its own shortest text (mostly spacings).
  if (std::fabs(value) < 16777216.0f && value == std::trunc(value) && !(value == 0 && std::signbit(value)))
    return emit_integer(at, static_cast<int32_t>(value));
  return std::to_chars(at, at + k_native_float_room, value, std::chars_format::fixed).ptr;
}

char* native_emit_size(char* at, float value) {
  // The text's own form, "%03.3g" ("012"), wherever it is exact; a size it
  // would round or write with an exponent takes the shortest exact form.
  // to_chars in general form with a precision writes what "%.3g" writes.
  char buf[32];
  const bool finite = std::isfinite(value);
  auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value), std::chars_format::general, 3);
  size_t n = static_cast<size_t>(r.ptr - buf);
  if (!finite || r.ec != std::errc() || std::memchr(buf, 'e', n)) return native_emit_float(at, value);
  // Width 3, zeros after the sign.
  const size_t sign = buf[0] == '-' ? 1 : 0;
  if (n < 3) {
    const size_t pad = 3 - n;
    std::memmove(buf + sign + pad, buf + sign, n - sign);
    std::memset(buf + sign, '0', pad);
    n = 3;
  }
  float back = 0;
  const auto b = std::from_chars(buf, buf + n, back);
  if (b.ec == std::errc() && b.ptr == buf + n && back == value) return native_emit(at, std::string_view(buf, n));
  return native_emit_float(at, value);
}

void native_put_float(mystring& out, float value) {
  native_commit(out, native_emit_float(native_room(out, k_native_float_room), value));
}

void native_put_size(mystring& out, float value) {
  native_commit(out, native_emit_size(native_room(out, k_native_float_room), value));
}
