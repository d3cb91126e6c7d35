/*
 * Escapes whole texts, the returning form built on the appending one.
 */
#include "core/native/native_escape.h"

void append_native_escaped(std::string& out, std::string_view text) {
  // A lower bound: each escape adds a byte.
  out.reserve(out.size() + text.size());
  for (char c : text) append_native_byte(out, static_cast<uint8_t>(c));
}

std::string native_escaped(std::string_view text) {
  std::string out;
  append_native_escaped(out, text);
  return out;
}
