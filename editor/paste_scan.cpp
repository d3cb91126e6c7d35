/*
 * Finds equation text inside foreign clipboard or file data: metafile blocks, PNG text chunks,
 * URL-encoded text and HTML. The functions are independent, keep no state and return copies,
 * except trim(), whose view points into the caller's text. The scans check sizes before they read,
 * since the input may be cut short or hold no equation at all.
 */
#include "editor/paste_scan.h"

#include <algorithm>
#include <cstring>

#include "platform/codepage.h"

namespace paste_scan {
namespace {

constexpr std::string_view k_information = "\\INFORMATION";
constexpr std::string_view k_png_key = "tEXtVelmorant";
constexpr size_t k_metafile_min = 4000;
constexpr uint32_t k_png_min_data = 100;
// "tEXt", then the 9-letter keyword and its zero byte precede the data.
constexpr size_t k_png_data_offset = 4 + 9 + 1;
constexpr uint32_t k_png_keyword_bytes = 9 + 1;

// Returns a position counted from the start of bytes, not from `from`. The first test also keeps
// the subtraction after it from wrapping below zero.
size_t find_bytes(std::span<const uint8_t> bytes, std::string_view what, size_t from) {
  if (from >= bytes.size() || what.size() > bytes.size() - from) return std::string_view::npos;
  const auto* begin = bytes.data() + from;
  const auto* end = bytes.data() + bytes.size();
  const auto* hit = std::search(begin, end, what.begin(), what.end(),
                                [](uint8_t a, char b) { return a == static_cast<uint8_t>(b); });
  return hit == end ? std::string_view::npos : static_cast<size_t>(hit - bytes.data());
}

// Anything that is not a hex digit counts as 0 rather than as an error.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::optional<std::string> metafile_native_text(std::span<const uint8_t> block) {
  // Exactly 4000 bytes is still too small.
  if (block.size() <= k_metafile_min) return std::nullopt;
  const size_t at = find_bytes(block, k_information, 0);
  if (at == std::string_view::npos) return std::nullopt;
  const uint8_t* start = block.data() + at;
  const size_t room = block.size() - at;
  const void* zero = std::memchr(start, 0, room);
  // The text runs to the first zero byte, or to the end of the block if there is none.
  const size_t n = zero ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - start) : room;
  return std::string(reinterpret_cast<const char*>(start), n);
}

// The search starts at 4 so that the four length bytes before a match exist.
std::optional<std::string> png_armoured_text(std::span<const uint8_t> png) {
  // The chunk length stands in the 4 bytes before the match.
  for (size_t at = find_bytes(png, k_png_key, 4); at != std::string_view::npos;
       at = find_bytes(png, k_png_key, at + 1)) {
    const uint32_t chunk = (uint32_t{png[at - 4]} << 24) | (uint32_t{png[at - 3]} << 16) |
                           (uint32_t{png[at - 2]} << 8) | uint32_t{png[at - 1]};
    // The chunk length counts keyword, zero byte and data, so 110 is the smallest accepted and
    // gives 100 bytes of text. A shorter chunk ends the whole search, whereas one that runs past
    // the end only moves it to the next match.
    if (chunk < k_png_keyword_bytes + k_png_min_data) return std::nullopt;
    const uint32_t length = chunk - k_png_keyword_bytes;
    const size_t data = at + k_png_data_offset;
    // Compared by subtraction, so a huge length cannot overflow the sum.
    if (data > png.size() || length > png.size() - data) continue;  // cut short: not this one
    return std::string(reinterpret_cast<const char*>(png.data() + data), length);
  }
  return std::nullopt;
}

// Takes the part from the first %24 to the last, both included, and decodes it: "a%24x%2B1%24b"
// gives "$x+1$". With fewer than two markers there is no result. A plain '+' stays as it is.
std::optional<std::string> url_decoded_math(std::string_view text) {
  constexpr std::string_view k_dollar = "%24";
  const size_t first = text.find(k_dollar);
  if (first == std::string_view::npos) return std::nullopt;
  const size_t last = text.rfind(k_dollar);
  if (last == first) return std::nullopt;
  const std::string_view part = text.substr(first, last + k_dollar.size() - first);
  if (part.size() <= 5) return std::nullopt;
  std::string out;
  out.reserve(part.size());
  for (size_t i = 0; i < part.size(); ++i) {
    if (part[i] == '%' && i + 2 < part.size()) {
      char c = static_cast<char>(hex_value(part[i + 1]) * 16 + hex_value(part[i + 2]));
      // A zero byte would end the text early for C-style readers, so %00, or an escape without hex
      // digits, becomes a space.
      out.push_back(c == 0 ? ' ' : c);
      i += 2;
    } else {
      out.push_back(part[i]);
    }
  }
  return out;
}

// The byte order mark decides the reading: FF FE or FE FF means UTF-16, which is converted to
// UTF-8; anything else is taken as bytes, less a UTF-8 mark. Both ways stop at the first zero.
std::string html_text(std::span<const uint8_t> bytes) {
  const bool little = bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE;
  const bool big = bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF;
  if (little || big) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    // An odd byte at the end is ignored.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
      // The pair 41 00 in little-endian order and 00 41 in big-endian order both give 0x0041.
      const char16_t unit = little ? char16_t(bytes[i] | bytes[i + 1] << 8) : char16_t(bytes[i] << 8 | bytes[i + 1]);
      if (unit == 0) break;
      units.push_back(unit);
    }
    return vq::platform::utf16_to_utf8(units);
  }
  std::span<const uint8_t> text = bytes;
  if (text.size() >= 3 && text[0] == 0xEF && text[1] == 0xBB && text[2] == 0xBF) text = text.subspan(3);
  const auto zero = std::find(text.begin(), text.end(), uint8_t{0});
  return std::string(text.begin(), zero);
}

// Returns the first math element with its tags. The name is matched in lower case only; "m:math"
// is accepted, ":math" with an empty prefix is not. A closing tag gives an empty name here and is
// passed over.
std::optional<std::string> html_math(std::string_view html) {
  constexpr std::string_view k_name = "math";
  for (size_t open = html.find('<'); open != std::string_view::npos; open = html.find('<', open + 1)) {
    size_t end = open + 1;
    while (end < html.size() && !is_blank(html[end]) && html[end] != '>' && html[end] != '/') ++end;
    const std::string_view name = html.substr(open + 1, end - open - 1);
    // "math", or a prefix and ":math".
    const bool math = name == k_name || (name.size() > k_name.size() + 1 && name.ends_with(k_name) &&
                                         name[name.size() - k_name.size() - 1] == ':');
    if (!math || end >= html.size()) continue;
    // The closing tag must carry the same prefix, so "<m:math>" looks for "</m:math". If it or its
    // '>' is not there, everything up to the end of the text is returned.
    const size_t close = html.find("</" + std::string(name), end);
    const size_t gt = close == std::string_view::npos ? close : html.find('>', close);
    return std::string(html.substr(open, gt == std::string_view::npos ? std::string_view::npos : gt + 1 - open));
  }
  return std::nullopt;
}

// Position of the first `what`, unless `not_after` occurs behind it. Looking for "{" with "}" as
// the second mark, "}x{" gives 2 and "x{y}" gives npos.
size_t find_without_later(std::string_view text, std::string_view what, std::string_view not_after) {
  const size_t at = text.find(what);
  if (at == std::string_view::npos) return at;
  return text.find(not_after, at + 1) == std::string_view::npos ? at : std::string_view::npos;
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace paste_scan
