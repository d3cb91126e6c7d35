#include "platform/codepage.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <memory>

namespace vq::platform {
namespace {

// clang-format off
// Windows-1252 positions 128-159; 0 marks the five undefined positions.
constexpr std::array<std::uint16_t, 32> k_cp1252_high = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87: euro, -, quotes, florin, ...
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88-8F: circumflex, per mille, S caron, ...
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97: -, single/double quotes, bullet, dashes
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98-9F: tilde, trade mark, s caron, ...
};
// clang-format on

constexpr char16_t k_replacement = 0xFFFD;


// Decodes one UTF-8 character at s[i]; advances i. Malformed input gives U+FFFD and
// consumes one byte, so decoding always progresses.
char32_t next_utf8(std::string_view s, std::size_t& i) {
  const auto b0 = std::uint8_t(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int len = 0;
  char32_t cp = 0;
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    ++i;
    return k_replacement;
  }
  if (i + len > s.size()) {
    ++i;
    return k_replacement;
  }
  for (int k = 1; k < len; ++k) {
    const auto b = std::uint8_t(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return k_replacement;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return k_replacement;
  }
  i += len;
  return cp;
}

struct iconv_closer {
  void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using iconv_handle = std::unique_ptr<void, iconv_closer>;

iconv_handle open_iconv(const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return nullptr;
  return iconv_handle(cd);
}

// Converts in to out completely; false when iconv refuses any part of it.
bool convert_all(void* cd, const char* in, std::size_t in_len, char* out, std::size_t out_cap,
                 std::size_t& out_len) {
  iconv(static_cast<iconv_t>(cd), nullptr, nullptr, nullptr, nullptr);  // initial shift state
  char* src = const_cast<char*>(in);
  char* dst = out;
  std::size_t left = in_len;
  std::size_t room = out_cap;
  if (iconv(static_cast<iconv_t>(cd), &src, &left, &dst, &room) == std::size_t(-1)) return false;
  if (left != 0) return false;
  out_len = out_cap - room;
  return true;
}

// Both CP932 directions as tables, built once from the system's iconv and never
// changed afterwards. Without iconv's CP932 module every lookup answers 0.
struct dbcs_tables {
  std::array<char16_t, 0x10000> to_unicode{};
  std::array<std::uint16_t, 0x10000> to_code{};

  dbcs_tables() {
    iconv_handle decode = open_iconv("UTF-16LE", "CP932");
    iconv_handle encode = open_iconv("CP932", "UTF-16LE");
    if (!decode || !encode) return;
    char out[8];
    std::size_t n = 0;
    auto decode_one = [&](const char* in, std::size_t len) -> char16_t {
      if (!convert_all(decode.get(), in, len, out, sizeof out, n) || n != 2) return 0;
      return char16_t(std::uint8_t(out[0]) | (std::uint8_t(out[1]) << 8));
    };
    for (unsigned b = 1; b < 0x100; ++b) {
      if (is_dbcs_lead_byte(std::uint8_t(b))) continue;
      const char in[1] = {char(b)};
      to_unicode[b] = decode_one(in, 1);
    }
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
      if (!is_dbcs_lead_byte(std::uint8_t(lead))) continue;
      for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
        if (trail == 0x7F) continue;
        const char in[2] = {char(lead), char(trail)};
        to_unicode[(lead << 8) | trail] = decode_one(in, 2);
      }
    }
    // The reverse direction asks iconv itself, so that characters with two codes (the
    // NEC and IBM duplicates) get the code Windows writes.
    for (unsigned c = 1; c < 0x10000; ++c) {
      if (c >= 0xD800 && c <= 0xDFFF) continue;
      const char in[2] = {char(c & 0xFF), char(c >> 8)};
      if (!convert_all(encode.get(), in, 2, out, sizeof out, n)) continue;
      if (n == 1) {
        to_code[c] = std::uint8_t(out[0]);
      } else if (n == 2) {
        to_code[c] = std::uint16_t((std::uint8_t(out[0]) << 8) | std::uint8_t(out[1]));
      }
    }
  }
};

const dbcs_tables& tables() {
  static const auto t = std::make_unique<dbcs_tables>();
  return *t;
}

}  // namespace

void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

std::uint16_t cp1252_to_unicode(std::uint16_t code) {
  if (code >= 128 && code <= 159) return k_cp1252_high[code - 128];
  return code;
}

std::uint16_t unicode_to_cp1252(std::uint16_t code_point) {
  if (code_point < 256) return code_point;
  for (std::size_t i = 0; i < k_cp1252_high.size(); ++i) {
    if (k_cp1252_high[i] == code_point) return std::uint16_t(128 + i);
  }
  return code_point;
}

std::u16string utf8_to_utf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = next_utf8(utf8, i);
    if (cp >= 0x10000) {
      out += char16_t(0xD800 + ((cp - 0x10000) >> 10));
      out += char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      out += char16_t(cp);
    }
  }
  return out;
}

bool is_well_formed_utf8(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t at = i;
    if (next_utf8(utf8, i) == k_replacement && utf8.substr(at, 3) != "\xEF\xBF\xBD") return false;
  }
  return true;
}

std::string utf16_to_utf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t cp = utf16[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = k_replacement;
    }
    append_utf8(out, cp);
  }
  return out;
}

std::string cp1252_to_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  // ASCII is the same in both: runs of it are copied whole. A written SVG
  // picture (its fonts and paths) is ASCII but for a few characters.
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t ascii_end = at;
    while (ascii_end < bytes.size() && std::uint8_t(bytes[ascii_end]) < 0x80) ++ascii_end;
    out.append(bytes.data() + at, ascii_end - at);
    if (ascii_end == bytes.size()) break;
    const char c = bytes[ascii_end];
    const std::uint16_t cp = cp1252_to_unicode(std::uint8_t(c));
    append_utf8(out, cp == 0 ? k_replacement : cp);
    at = ascii_end + 1;
  }
  return out;
}

std::string utf8_to_cp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = next_utf8(utf8, i);
    const std::uint16_t code = cp < 0x10000 ? unicode_to_cp1252(std::uint16_t(cp)) : 0xFFFF;
    // Only 0-127, 160-255 and the mapped positions 128-159 are Windows-1252 bytes.
    const bool c1_control = cp >= 128 && cp <= 159;
    out += (code < 256 && !c1_control) ? char(code) : '?';
  }
  return out;
}

bool is_dbcs_lead_byte(std::uint8_t byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

char16_t dbcs_to_unicode(std::uint16_t code) { return tables().to_unicode[code]; }

std::uint16_t unicode_to_dbcs(char16_t ch) { return tables().to_code[ch]; }

std::string_view utf8_prefix(std::string_view utf8, std::size_t limit) {
  if (utf8.size() <= limit) return utf8;
  std::size_t end = limit;
  // Back off over continuation bytes to the start of the split character.
  while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
  return utf8.substr(0, end);
}

}  // namespace vq::platform
