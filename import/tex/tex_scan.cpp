/*
 * Reads small pieces of TeX text by byte position: blanks and comments, control words, delimited
 * arguments, numbers and units. The functions keep no state between calls; some return the bytes
 * they took, while the number and unit readers move the caller's position. Loops over letters and
 * digits need no end test of their own, because tex_byte_at answers -1 there and that is in
 * neither class.
 */
#include "import/tex/tex_scan.h"

#include <cstdlib>
#include <limits>
#include <string_view>

namespace {

bool is_blank(int32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0; }

// A "%" after an odd number of backslashes is the character itself ("\%").
bool escaped(const std::string& text, size_t pos) {
  size_t backslashes = 0;
  while (backslashes < pos && text[pos - backslashes - 1] == '\\') ++backslashes;
  // Backslashes pair off: two before the "%" are a complete pair, so the "%" starts a comment.
  return backslashes % 2 == 1;
}

bool starts_with(const std::string& text, size_t pos, std::string_view word) {
  // The position is tested first because substr throws beyond the end; a position equal to the
  // size is allowed and gives an empty view.
  return pos <= text.size() && std::string_view(text).substr(pos).starts_with(word);
}

}  // namespace

size_t tex_skip_blanks(const std::string& text, size_t pos) {
  const size_t from = pos;
  while (pos < text.size()) {
    const int32_t c = tex_byte_at(text, pos);
    if (is_blank(c)) {
      ++pos;
    } else if (c == '%' && !escaped(text, pos)) {
      // The line end is not part of this length; the next round takes it as a blank.
      pos += tex_line_length(text, pos);
    } else {
      break;
    }
  }
  return pos - from;
}

int32_t tex_read_control_word(const std::string& text, size_t pos, std::string& out) {
  out.clear();
  if (tex_byte_at(text, pos) != '\\') return -1;
  size_t end = pos + 1;
  while (tex_is_letter(tex_byte_at(text, end))) ++end;
  // The text "\alpha" alone gives -1, while the same word followed by a space gives 6. In the
  // first case out stays empty.
  if (end >= text.size()) return -1;
  out.assign(text, pos, end - pos);
  return static_cast<int32_t>(end - pos);
}

size_t tex_read_delimited(const std::string& text, size_t pos, char open, char close, std::string& out) {
  out.clear();
  if (tex_byte_at(text, pos) != static_cast<uint8_t>(open)) return 0;
  int32_t depth = 0;
  for (size_t i = pos + 1; i < text.size(); ++i) {
    const char c = text[i];
    // This test precedes the brace count so that a "}" used as the closing delimiter ends the read
    // at depth 0. For "{a{b}c}" the inner "}" only brings depth back from 1 to 0, out becomes
    // "a{b}c" and 7 is returned.
    if (c == close && depth == 0) return i + 1 - pos;
    if (c == '\\' && i + 1 < text.size()) {
      out += c;
      out += text[++i];
      continue;
    }
    if (c == '{') ++depth;
    if (c == '}') --depth;
    out += c;
  }
  out.clear();
  return 0;
}

size_t tex_count_alnum(const std::string& text, size_t pos) {
  size_t n = 0;
  for (int32_t c = tex_byte_at(text, pos); tex_is_letter(c) || tex_is_digit(c); c = tex_byte_at(text, pos + n)) ++n;
  return n;
}

size_t tex_line_length(const std::string& text, size_t pos) {
  size_t n = 0;
  for (int32_t c = tex_byte_at(text, pos); c >= 0 && c != '\r' && c != '\n'; c = tex_byte_at(text, pos + n)) ++n;
  return n;
}

int32_t tex_read_unit(const std::string& text, size_t& pos) {
  struct unit_word {
    std::string_view word;
    int32_t code;
  };
  // "pica" before "pc" is not needed (they differ at the second letter).
  static constexpr unit_word k_units[] = {{"pt", 2}, {"mm", 4}, {"q", 3}, {"in", 5}, {"pica", 6}, {"pc", 6}};
  // The blanks are counted into a separate position, so pos stays before them when no unit
  // follows.
  const size_t at = pos + tex_skip_blanks(text, pos);
  for (const unit_word& u : k_units) {
    if (starts_with(text, at, u.word)) {
      pos = at + u.word.size();
      return u.code;
    }
  }
  return 2;
}

float tex_read_number(const std::string& text, size_t& pos) {
  pos += tex_skip_blanks(text, pos);
  bool negative = false;
  const int32_t sign = tex_byte_at(text, pos);
  if (sign == '-' || sign == '+') {
    negative = sign == '-';
    ++pos;
  }
  const size_t start = pos;
  while (tex_is_digit(tex_byte_at(text, pos)) || tex_byte_at(text, pos) == '.') ++pos;
  // The decimal number at the start of the run ("1.5.2" reads 1.5).
  const std::string run(text, start, pos - start);
  float value = run.empty() ? 0.0f : std::strtof(run.c_str(), nullptr);
  tex_read_unit(text, pos);
  return negative ? -value : value;
}

int32_t tex_scan_int(const std::string& text, size_t pos) {
  auto is_space = [](int32_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (is_space(tex_byte_at(text, pos))) ++pos;
  bool negative = false;
  if (tex_byte_at(text, pos) == '-' || tex_byte_at(text, pos) == '+') negative = text[pos++] == '-';
  int64_t value = 0;
  for (int32_t c = tex_byte_at(text, pos); tex_is_digit(c); c = tex_byte_at(text, ++pos)) {
    value = value * 10 + (c - '0');
    // Clamping after each digit keeps the 64-bit value from overflowing however long the number
    // is. The sign is applied afterwards, so the lowest answer is -2147483647.
    if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
  }
  return static_cast<int32_t>(negative ? -value : value);
}
