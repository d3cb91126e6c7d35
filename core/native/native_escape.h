#pragma once
// Escapes of the native equation text.
//
// Inside arguments and character runs a backslash escapes the eight bytes
// ( ) , [ \ ] { }; a backslash before any other byte stands for itself.
// Everything is escaped byte by byte: a double-byte code is two bytes, each
// escaped on its own, so a trail byte of 0x5C or 0x7D cannot end an argument.
#include <cstdint>
#include <string>
#include <string_view>

// True for the eight codes 40 "(", 41 ")", 44 ",", 91 "[", 92 "\", 93 "]",
// 123 "{" and 125 "}"; false for every other value (also codes of 256 and above).
constexpr bool needs_native_escape(uint32_t code) {
  switch (code) {
    case '(': case ')': case ',': case '[': case '\\': case ']': case '{': case '}':
      return true;
    default:
      return false;
  }
}

// Appends one byte, preceded by a backslash when it is one of the eight.
inline void append_native_byte(std::string& out, uint8_t byte) {
  if (needs_native_escape(byte)) out.push_back('\\');
  out.push_back(static_cast<char>(byte));
}

// Appends a 16-bit code as its high byte then its low byte, each escaped.
inline void append_native_code16(std::string& out, uint16_t code) {
  append_native_byte(out, static_cast<uint8_t>(code >> 8));
  append_native_byte(out, static_cast<uint8_t>(code & 0xFF));
}

// Appends a text argument with every special byte escaped.
void append_native_escaped(std::string& out, std::string_view text);

// The escaped form of a text argument.
std::string native_escaped(std::string_view text);
