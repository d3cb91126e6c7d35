#include "core/native/native_lexer.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/base/vq_error.h"
#include "core/native/native_escape.h"

namespace {

bool is_blank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool is_letter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

uint8_t native_lexer::get() {
  if (at_end()) throw_vq_error(vq_err_end_of_data);
  return static_cast<uint8_t>(text_[pos_++]);
}

size_t native_lexer::skip_blanks() {
  size_t count = 0;
  while (!at_end() && is_blank(peek())) {
    ++pos_;
    ++count;
  }
  if (at_end() && count == 0) throw_vq_error(vq_err_end_of_data);
  return count;
}

void native_lexer::skip_blanks_quiet() {
  while (!at_end() && is_blank(peek())) ++pos_;
}

bool native_lexer::next_is(char c) {
  skip_blanks_quiet();
  return peek() == static_cast<uint8_t>(c);
}

void native_lexer::expect(char c) {
  skip_blanks_quiet();
  if (get() != static_cast<uint8_t>(c)) throw_vq_error(vq_err_malformed_text);
}

void native_lexer::read_keyword(std::string& out) {
  out.clear();
  skip_blanks_quiet();
  if (at_end()) return;
  if (peek() != '\\') throw_vq_error(vq_err_malformed_text);
  out.push_back(static_cast<char>(get()));
  while (!at_end() && is_letter(peek())) out.push_back(static_cast<char>(get()));
}

void native_lexer::open_block(std::string_view token) {
  std::string keyword;
  read_keyword(keyword);
  if (keyword != token) throw_vq_error(vq_err_malformed_text);
  expect('{');
}

bool native_lexer::next_in_block(std::string& out) {
  if (next_is('}')) {
    get();
    return false;
  }
  read_keyword(out);
  if (out.empty()) throw_vq_error(vq_err_end_of_data);
  return true;
}

size_t native_lexer::read_arguments(char open, char close, std::vector<std::string>& out) {
  skip_blanks_quiet();
  if (get() != static_cast<uint8_t>(open)) throw_vq_error(vq_err_malformed_text);
  size_t count = 1;
  out.emplace_back();
  int depth = 0;
  for (;;) {
    uint8_t c = get();
    if (c == '\\') {
      uint8_t next = get();
      if (!needs_native_escape(next)) out.back().push_back('\\');
      out.back().push_back(static_cast<char>(next));
    } else if (c == static_cast<uint8_t>(close)) {
      if (depth == 0) return count;
      --depth;
      out.back().push_back(static_cast<char>(c));
    } else if (c == static_cast<uint8_t>(open)) {
      ++depth;
      out.back().push_back(static_cast<char>(c));
    } else if (c == ',' && depth == 0) {
      out.emplace_back();
      ++count;
    } else {
      out.back().push_back(static_cast<char>(c));
    }
  }
}

bool native_lexer::read_group_text(char open, char close, std::string& out) {
  out.clear();
  skip_blanks_quiet();
  if (peek() != static_cast<uint8_t>(open)) return false;
  ++pos_;
  int braces = 0;
  for (;;) {
    uint8_t c = get();
    if (c >= 0x80 && (peek() == '\\' || peek() == '{' || peek() == '}')) {
      out.push_back(static_cast<char>(c));
      out.push_back(static_cast<char>(get()));
    } else if (c == '\\') {
      uint8_t next = get();
      if (!needs_native_escape(next)) out.push_back('\\');
      out.push_back(static_cast<char>(next));
    } else if (c == static_cast<uint8_t>(close) && braces == 0) {
      return true;
    } else {
      if (c == '{') ++braces;
      if (c == '}' && braces > 0) --braces;
      out.push_back(static_cast<char>(c));
    }
  }
}

void native_lexer::skip_group(char open, char close) {
  skip_blanks_quiet();
  if (get() != static_cast<uint8_t>(open)) throw_vq_error(vq_err_malformed_text);
  int braces = open == '{' ? 1 : 0;
  for (;;) {
    uint8_t c = get();
    if (c == '\\') {
      get();
    } else if (c == '{') {
      ++braces;
    } else if (c == '}') {
      if (--braces <= 0 && close == '}') return;
      if (braces < 0) braces = 0;
    } else if (c == static_cast<uint8_t>(close) && braces == 0) {
      return;
    }
  }
}

void native_lexer::skip_element_args() {
  if (next_is('[')) skip_group('[', ']');
  if (next_is('(')) skip_group('(', ')');
  if (next_is('{')) skip_group('{', '}');
}

bool is_blank_text(std::string_view text) {
  for (char c : text)
    if (c != 0 && !is_blank(static_cast<uint8_t>(c))) return false;
  return true;
}

std::string parse_number(std::string_view text) {
  std::string digits;
  bool minus = false, dot = false, any_digit = false;
  for (char c : text) {
    if (is_blank(static_cast<uint8_t>(c))) continue;
    if (c >= '0' && c <= '9') {
      digits.push_back(c);
      any_digit = true;
    } else if (c == '-' && !minus) {
      minus = true;
    } else if (c == '.' && !dot) {
      dot = true;
      digits.push_back(c);
    } else {
      throw_vq_error(vq_err_malformed_number);
    }
  }
  if (!any_digit) throw_vq_error(vq_err_malformed_number);
  return minus ? "-" + digits : digits;
}

int32_t parse_int(std::string_view text) {
  std::string number = parse_number(text);
  size_t end = number.find('.');
  std::string_view whole(number.data(), end == std::string::npos ? number.size() : end);
  if (whole.empty() || whole == "-") return 0;  // ".5" reads as 0, as "%d" does
  int32_t value = 0;
  auto [ptr, ec] = std::from_chars(whole.data(), whole.data() + whole.size(), value);
  if (ec != std::errc() || ptr != whole.data() + whole.size()) throw_vq_error(vq_err_malformed_number);
  return value;
}

double parse_double(std::string_view text) {
  std::string number = parse_number(text);
  double value = 0;
  auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec != std::errc() || ptr != number.data() + number.size() || !std::isfinite(value))
    throw_vq_error(vq_err_malformed_number);
  return value;
}

float parse_float(std::string_view text) {
  double value = parse_double(text);
  if (value > std::numeric_limits<float>::max() || value < -std::numeric_limits<float>::max())
    throw_vq_error(vq_err_malformed_number);
  return static_cast<float>(value);
}
