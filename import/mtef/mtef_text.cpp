/*
 * Collects the characters of MTEF data from the "%" lines of a stream and unpacks them, four 6-bit
 * values into three bytes. find_mtef_text reads through read_text_line up to the marker line, then
 * joins the lines after it without their "%". decode_mtef_text takes text of that form and keeps
 * no state between calls.
 */
#include "import/mtef/mtef_text.h"

#include <array>

#include "core/base/mybufferinputstream.h"

namespace {

constexpr int32_t k_outside = -1;

constexpr std::array<int8_t, 128> make_alphabet() {
  std::array<int8_t, 128> t{};
  t.fill(k_outside);
  for (int32_t c = 'a'; c <= 'z'; ++c) t[c] = static_cast<int8_t>(c - 'a');
  for (int32_t c = 'A'; c <= 'Z'; ++c) t[c] = static_cast<int8_t>(26 + c - 'A');
  for (int32_t c = '0'; c <= '9'; ++c) t[c] = static_cast<int8_t>(52 + c - '0');
  t['+'] = 62;
  t['-'] = 63;
  return t;
}
constexpr std::array<int8_t, 128> k_alphabet = make_alphabet();

}  // namespace

int32_t decode_mtef_text(const char* text, int64_t length, std::vector<uint8_t>& out) {
  out.clear();
  if (length <= 0 || !text) return -1;
  // Rounds up to whole groups: 5 characters give 6 bytes, and 4 also give 6, the last three
  // staying zero.
  out.assign(static_cast<size_t>((length + 4) / 4 * 3), 0);
  // Values of the alphabet up to its first outsider; raw bytes after it.
  bool translating = true;
  auto value = [&](int64_t i) -> uint32_t {
    if (i >= length) return 0;
    const auto c = static_cast<uint8_t>(text[i]);
    if (translating && c < 128 && k_alphabet[c] != k_outside) return static_cast<uint32_t>(k_alphabet[c]);
    translating = false;
    return c;
  };
  size_t o = 0;
  for (int64_t i = 0; i < length; i += 4) {
    // The order of these calls matters, as the first outsider turns translation off for all later
    // characters.
    const uint32_t c0 = value(i), c1 = value(i + 1), c2 = value(i + 2), c3 = value(i + 3);
    // The first character holds the lowest bits: "bcde" is 1, 2, 3, 4 and gives 129, 48, 16.
    out[o++] = static_cast<uint8_t>((c0 | c1 << 6) & 255);
    out[o++] = static_cast<uint8_t>((c1 >> 2 | c2 << 4) & 255);
    out[o++] = static_cast<uint8_t>((c2 >> 4 | c3 << 2) & 255);
  }
  return 1;
}

void read_text_line(mybufferinputstream& stream, std::string& line) {
  if (stream.available() <= 0) return;
  line.clear();
  while (stream.available() > 0 && (stream.peek_byte() == '\r' || stream.peek_byte() == '\n')) stream.read_byte();
  while (stream.available() > 0) {
    const uint8_t b = stream.read_byte();
    if (b == '\r' || b == '\n') break;
    line += static_cast<char>(b);
    if (b >= 128) break;
  }
}

bool find_mtef_text(mybufferinputstream& stream, std::string& out) {
  std::string line;
  bool found = false;
  while (!found) {
    if (stream.available() <= 0) return false;
    read_text_line(stream, line);
    found = line.size() > 4 && line[0] == '%' && line.find("MTEF!") != std::string::npos;
  }
  while (stream.available() > 0) {
    read_text_line(stream, line);
    // The line that ends the data has already been consumed from the stream.
    if (line.empty() || line[0] != '%') break;
    out.append(line, 1, std::string::npos);
    if (line.back() == '!') break;
  }
  return true;
}
