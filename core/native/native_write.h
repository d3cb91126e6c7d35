#pragma once
// Appending to the native text: raw tokens, escaped arguments and numbers.
// Numbers never use exponent notation and carry enough digits to read back.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/base/mystring.h"
#include "core/native/native_escape.h"

// Room for n more bytes; the text at least doubles when it grows (the
// string's own 32-byte steps would copy a long text once per step).
void native_make_room_slow(mystring& out, uint32_t n);
inline void native_make_room(mystring& out, uint32_t n) {
  if (uint64_t{out.length()} + n > out.capacity()) native_make_room_slow(out, n);
}

// Writing straight into the buffer, for a token whose longest form is known:
// native_room gives where up to n bytes may go, the native_emit_* functions
// write there and return the end, native_commit takes the bytes up to it.
// One check of the room per token instead of one per byte.
inline char* native_room(mystring& out, uint32_t n) {
  native_make_room(out, n);
  return out.end_of_text();
}
inline void native_commit(mystring& out, const char* end) {
  out.extend_length(static_cast<uint32_t>(end - out.end_of_text()));
}
// Longest text of native_emit_int / native_emit_uint ("-9223372036854775808").
constexpr uint32_t k_native_int_room = 20;
inline char* native_emit(char* at, std::string_view raw) {
  if (!raw.empty()) std::memcpy(at, raw.data(), raw.size());
  return at + raw.size();
}
inline char* native_emit_byte(char* at, uint8_t byte) {
  if (needs_native_escape(byte)) *at++ = '\\';
  *at++ = static_cast<char>(byte);
  return at;
}
inline char* native_emit_code16(char* at, uint16_t code) {
  at = native_emit_byte(at, static_cast<uint8_t>(code >> 8));
  return native_emit_byte(at, static_cast<uint8_t>(code & 0xFF));
}
// Every special byte preceded by a backslash: room for twice the text.
inline char* native_emit_escaped(char* at, std::string_view text) {
  for (char c : text) at = native_emit_byte(at, static_cast<uint8_t>(c));
  return at;
}
char* native_emit_int(char* at, int64_t value);    // "%d"
char* native_emit_uint(char* at, uint64_t value);  // "%u"
// Longest text of native_emit_float / native_emit_size: the widest float in
// fixed notation (the smallest needs 47 bytes, the largest 39).
constexpr uint32_t k_native_float_room = 128;
char* native_emit_float(char* at, float value);  // as native_put_float
char* native_emit_size(char* at, float value);   // as native_put_size

inline void native_put(mystring& out, std::string_view raw) {
  native_commit(out, native_emit(native_room(out, static_cast<uint32_t>(raw.size())), raw));
}
inline void native_put(mystring& out, char c) {
  char* at = native_room(out, 1);
  *at = c;
  native_commit(out, at + 1);
}
// Every special byte preceded by a backslash.
void native_put_escaped(mystring& out, std::string_view text);
// One byte, escaped when special; and a 16-bit code as two such bytes (high, low).
inline void native_put_byte(mystring& out, uint8_t byte) {
  native_commit(out, native_emit_byte(native_room(out, 2), byte));
}
inline void native_put_code16(mystring& out, uint16_t code) {
  native_commit(out, native_emit_code16(native_room(out, 4), code));
}
inline void native_put_int(mystring& out, int64_t value) {
  native_commit(out, native_emit_int(native_room(out, k_native_int_room), value));
}
inline void native_put_uint(mystring& out, uint64_t value) {
  native_commit(out, native_emit_uint(native_room(out, k_native_int_room), value));
}
// Shortest plain decimal that reads back as the same float ("12", "10.75").
void native_put_float(mystring& out, float value);
// A font size (attribute field 7): "%03.3g" ("012", "10.5") where that reads
// back as the same float, else as native_put_float ("12.25", "1000").
void native_put_size(mystring& out, float value);
