/*
 * Checks clip names byte by byte and lower-cases ASCII letters independently of the locale.
 */
#include "ui/palettes/clip_names.h"

bool is_valid_clip_name(std::string_view name) {
  if (name.empty() || name.size() > k_clip_name_limit || name == "." || name == "..") return false;
  for (char ch : name) {
    // Where char is signed, bytes from 0x80 up would otherwise be negative and fail the 0x20 test.
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}

std::string lower_ascii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}
