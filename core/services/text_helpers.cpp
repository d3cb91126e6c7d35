/*
 * Text and character helpers that depend on their arguments alone, apart from format_stamp_date(),
 * which reads the process clock and keeps its last result per thread. Letters are lowered by ASCII
 * range, so the C locale has no influence on comparisons. Both Mac OS Roman directions share one
 * table of the upper 128 codes, searched one way and indexed the other.
 */
#include "core/services/text_helpers.h"

#include <algorithm>
#include <vector>

#include "platform/clock_source.h"
#include "platform/number_format.h"

namespace {

// Mac OS Roman bytes 128..255 as code points.
// clang-format off
constexpr std::uint16_t k_mac_roman[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1,  // 80
    0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8,  // 88
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,  // 90
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC,  // 98
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF,  // A0
    0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,  // A8
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211,  // B0
    0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8,  // B8
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,  // C0
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153,  // C8
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA,  // D0
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,  // D8
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,  // E0
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4,  // E8
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,  // F0
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,  // F8
};
// clang-format on

char lowered(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

}  // namespace

void trim_blanks(std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    text.clear();
    return;
  }
  // Some non-blank exists here, so the search cannot fail. Cutting the tail first leaves `first`
  // valid: "  ab " becomes "  ab", then "ab".
  text.erase(text.find_last_not_of(' ') + 1);
  text.erase(0, first);
}

int compare_text_nocase(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = std::uint8_t(lowered(a[i]));
    const auto y = std::uint8_t(lowered(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  // A text that is a prefix of the other sorts first: "ab" against "ABC" gives -1.
  return a.size() < b.size() ? -1 : 1;
}

bool has_list_separator_chars(std::string_view text) {
  return text.find_first_of(",()") != std::string_view::npos;
}

int hex_digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

std::uint8_t unicode_to_mac_roman(std::uint32_t code) {
  if (code < 128) return std::uint8_t(code);
  for (std::uint32_t i = 0; i < 128; ++i) {
    if (k_mac_roman[i] == code) return std::uint8_t(128 + i);
  }
  // Code 0 gives 0 as well, so this result means "no such character" only for a non-zero code.
  return 0;
}

std::uint32_t mac_roman_to_unicode(std::uint8_t byte) { return byte < 128 ? byte : k_mac_roman[byte - 128]; }

std::string display_dollars_as_brackets(std::string tex) {
  std::vector<size_t> delimiters;
  // Stepping by 2 keeps matches apart: "$$$$" gives positions 0 and 2, an empty pair.
  for (size_t at = tex.find("$$"); at != std::string::npos; at = tex.find("$$", at + 2)) {
    // An odd run of backslashes escapes the sign; an even one is escaped
    // backslashes ("\\" ends a line), and the sign stands.
    size_t backslashes = 0;
    while (backslashes < at && tex[at - 1 - backslashes] == '\\') ++backslashes;
    if (backslashes % 2 == 1) {
      // A backslash precedes the sign, so at is at least 1. The loop's + 2 then resumes at the
      // second "$": in "\$$$" the match at 1 is refused and the one at 2 is taken.
      at -= 1;  // "\$" is a dollar sign: the second "$" may open a pair
      continue;
    }
    delimiters.push_back(at);
  }
  if (delimiters.size() % 2 != 0) delimiters.pop_back();
  // Both replacements keep the length: positions found before stay valid.
  for (size_t k = 0; k < delimiters.size(); ++k) tex.replace(delimiters[k], 2, k % 2 == 0 ? "\\[" : "\\]");
  return tex;
}

std::string format_stamp_date() {
  // Every export within one minute carries the same stamp: formatted once.
  thread_local vq::platform::local_time last;
  thread_local std::string text;
  vq::platform::local_time t = vq::platform::get_clock().now_local();
  // Seconds are not printed; cleared, they let two calls within one minute compare equal.
  t.second = 0;
  // An empty text marks the thread's first call, before `last` holds a formatted time.
  if (text.empty() || !(t == last)) {
    text = vq::platform::format_printf("%4d.%d.%d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
    last = t;
  }
  return text;
}

std::uint32_t toggle_color_flag(std::uint32_t value) {
  // 0x0000FF00 becomes 0xFF00FF00 and back again. Any other high byte is lost: 0x12345678 gives
  // 0x00345678.
  return value < 0x1000000u ? value | 0xFF000000u : value & 0x00FFFFFFu;
}

std::string names_and_count(const std::vector<std::string>& names, std::size_t most) {
  // The count of the rest takes one place: 5 names with most 3 show two and " and 3 more". A most
  // of 0 sets no limit, which also keeps most - 1 from wrapping.
  const std::size_t named = names.size() <= most || most == 0 ? names.size() : most - 1;
  std::string text;
  for (std::size_t i = 0; i < named; ++i) {
    if (i > 0) text += ", ";
    text += names[i];
  }
  if (named < names.size()) text += " and " + std::to_string(names.size() - named) + " more";
  return text;
}

std::string on_one_line(std::string_view text) {
  std::string shown(text);
  // The cast keeps bytes from 0x80 up from counting as negative, and so as control bytes, where
  // char is signed.
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return shown;
}
