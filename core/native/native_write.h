#pragma once
// Appending to the native text: raw tokens, escaped arguments and numbers.
// Numbers never use exponent notation and carry enough digits to read back.
#include <cstdint>
#include <string_view>

#include "core/base/mystring.h"
#include "core/native/native_escape.h"

// Room for n more bytes; the text at least doubles when it grows (the
// string's own 32-byte steps would copy a long text once per step).
void native_make_room_slow(mystring& out, uint32_t n);
inline void native_make_room(mystring& out, uint32_t n) {
  if (uint64_t{out.length()} + n > out.capacity()) native_make_room_slow(out, n);
}

inline void native_put(mystring& out, std::string_view raw) {
  native_make_room(out, static_cast<uint32_t>(raw.size()));
  out.append_bytes(raw.data(), static_cast<uint32_t>(raw.size()));
}
inline void native_put(mystring& out, char c) {
  native_make_room(out, 1);
  out.append_char(c);
}
// Every special byte preceded by a backslash.
void native_put_escaped(mystring& out, std::string_view text);
// One byte, escaped when special; and a 16-bit code as two such bytes (high, low).
inline void native_put_byte(mystring& out, uint8_t byte) {
  native_make_room(out, 2);
  if (needs_native_escape(byte)) out.append_char('\\');
  out.append_char(static_cast<char>(byte));
}
void native_put_code16(mystring& out, uint16_t code);
void native_put_int(mystring& out, int64_t value);    // "%d"
void native_put_uint(mystring& out, uint64_t value);  // "%u"
// Shortest plain decimal that reads back as the same float ("12", "10.75").
void native_put_float(mystring& out, float value);
// A font size (attribute field 7): "%03.3g" ("012", "10.5") where that reads
// back as the same float, else as native_put_float ("12.25", "1000").
void native_put_size(mystring& out, float value);
