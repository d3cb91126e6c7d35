#include "core/native/native_write.h"

#include <string>

#include "core/base/mystring.h"
#include "core/native/native_escape.h"
#include "platform/number_format.h"

void native_put(mystring& out, std::string_view raw) {
  out.append_bytes(raw.data(), static_cast<uint32_t>(raw.size()));
}

void native_put(mystring& out, char c) { out.append_char(c); }

void native_put_escaped(mystring& out, std::string_view text) {
  std::string escaped;
  append_native_escaped(escaped, text);
  native_put(out, escaped);
}

void native_put_byte(mystring& out, uint8_t byte) {
  if (needs_native_escape(byte)) out.append_char('\\');
  out.append_char(static_cast<char>(byte));
}

void native_put_code16(mystring& out, uint16_t code) {
  native_put_byte(out, static_cast<uint8_t>(code >> 8));
  native_put_byte(out, static_cast<uint8_t>(code & 0xFF));
}

void native_put_int(mystring& out, int64_t value) { native_put(out, vq::platform::format_int(value)); }

void native_put_uint(mystring& out, uint64_t value) {
  native_put(out, vq::platform::format_uint(value));
}

void native_put_float(mystring& out, float value) {
  native_put(out, vq::platform::format_shortest(value));
}

void native_put_size(mystring& out, float value) {
  // The text's own form, "%03.3g" ("012"), wherever it is exact; a size it
  // would round or write with an exponent takes the shortest exact form.
  const std::string text = vq::platform::format_printf("%03.3g", static_cast<double>(value));
  const auto back = vq::platform::parse_float(text);
  if (text.find_first_of("eEnN") == std::string::npos && back && *back == value)
    native_put(out, text);
  else
    native_put_float(out, value);
}
