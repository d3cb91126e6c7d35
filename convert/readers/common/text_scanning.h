#pragma once
// Scanning helpers the three text readers (LaTeX, AsciiMath, speech) share.
// Blanks are the space and the control characters (below 32, and 127), as
// the C locale classifies them; bytes above 127 are never blanks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/ascii_classes.h"

inline bool is_blank_or_control(char c) {
  auto byte = static_cast<unsigned char>(c);
  return byte <= 32 || byte == 127;
}

// Moves the position past blanks and control characters.
inline void skip_blanks(const std::string& text, size_t& position) {
  while (position < text.size() && is_blank_or_control(text[position])) ++position;
}

// The text without leading and trailing blanks and control characters.
inline std::string trim_text(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && is_blank_or_control(text[begin])) ++begin;
  while (end > begin && is_blank_or_control(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

inline bool starts_at(std::string_view text, size_t position, std::string_view prefix) {
  return position <= text.size() && text.substr(position, prefix.size()) == prefix;
}

// Length of the UTF-8 character at the position (1 to 4) and its code point;
// 0 for a malformed, overlong or cut sequence.
inline size_t utf8_character(const std::string& text, size_t position, int32_t& code_point) {
  if (position >= text.size()) return 0;
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(position);
  size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || position + length > text.size()) return 0;
  int32_t value = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(position + i) & 0xC0) != 0x80) return 0;
    value = (value << 6) | (byte(position + i) & 0x3F);
  }
  static constexpr int32_t k_smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < k_smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  code_point = value;
  return length;
}
