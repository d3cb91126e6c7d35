/*
 * Matches style faces against the font list by prefix, falling back on the font service's
 * substitute for an unlisted face, and compares font names exactly for matching_font_set in the
 * header.
 */
#include "app/core/dialogs/style/style_rows.h"

#include <cctype>
#include <cstring>

#include "platform/fonts/font_service.h"

namespace {

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
  if (prefix.size() > text.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

// Three entries are tried as 1, 2, 0. An empty face matches the first one tried, and an empty list
// gives -1.
std::int32_t find_font_entry(const std::vector<std::string>& entries, std::string_view face) {
  const std::size_t n = entries.size();
  for (std::size_t k = 1; k <= n; ++k) {
    const std::size_t i = k % n;  // the second entry first, the first one last
    if (starts_with_ignoring_case(entries[i], face)) return static_cast<std::int32_t>(i);
  }
  return -1;
}

std::int32_t shown_font_entry(const std::vector<std::string>& entries, std::string_view face) {
  const std::int32_t own = find_font_entry(entries, face);
  // An empty face returns here, so the font service is asked only about a named, unlisted face.
  if (own >= 0 || face.empty()) return own;
  vq::platform::font_request request;
  request.face = std::string(face);
  request.height = 12;
  const vq::platform::font_handle used = vq::platform::font_service().create_font(request);
  return used ? find_font_entry(entries, used->family()) : -1;
}

bool font_name_equals(const mystring& name, const char* text) {
  const std::size_t length = std::strlen(text);
  return name.length() == length && (length == 0 || std::memcmp(name.data(), text, length) == 0);
}
