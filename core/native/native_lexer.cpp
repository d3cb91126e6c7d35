/*
 * Splits the bytes of a native text into keywords, argument lists, groups and numbers, moving a
 * single position forward over a view. Arguments stay views into that text where possible, so the
 * buffer has to outlive them. Quick readers handle the common forms and decline the rest, which
 * the general readers then take from the same list. The number parsers at the end need no lexer:
 * they work on one argument's text and try short forms before the full scan.
 */
#include "core/native/native_lexer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "core/base/vq_error.h"
#include "core/native/native_escape.h"

namespace {

using native_stops::k_stops;
using native_stops::stops_for;
}  // namespace

uint8_t native_lexer::get() {
  if (at_end()) throw_vq_error(vq_err_end_of_data);
  return static_cast<uint8_t>(text_[pos_++]);
}

// The slow half of skip_blanks, reached on a blank or at the end of the data.
size_t native_lexer::skip_blanks_from_here() {
  size_t count = 0;
  while (!at_end() && is_blank_byte(text_[pos_])) {
    ++pos_;
    ++count;
  }
  // Blanks that run up to the end still count as a success; only the next call, with nothing left
  // to skip, throws.
  if (at_end() && count == 0) throw_vq_error(vq_err_end_of_data);
  return count;
}

void native_lexer::expect(char c) {
  skip_blanks_quiet();
  if (get() != static_cast<uint8_t>(c)) throw_vq_error(vq_err_malformed_text);
}

void native_lexer::read_keyword(std::string& out) { out.assign(read_keyword()); }

void native_lexer::open_block(std::string_view token) {
  if (read_keyword() != token) throw_vq_error(vq_err_malformed_text);
  expect('{');
}

bool native_lexer::next_in_block(std::string& out) {
  std::string_view keyword;
  const bool more = next_in_block(keyword);
  // When the block has closed, the view is still empty and so out is cleared.
  out.assign(keyword);
  return more;
}

// Scans once and cuts at commas and the closing bracket of depth 0: "(a,(b,c),d)" gives "a",
// "(b,c)" and "d", since the inner comma stands at depth 1. An argument is a view until an escape
// drops a backslash; from there on it is built byte by byte as a copy.
size_t native_lexer::read_arguments(char open, char close, native_args& out) {
  skip_blanks_quiet();
  if (get() != static_cast<uint8_t>(open)) throw_vq_error(vq_err_malformed_text);
  const auto uo = static_cast<uint8_t>(open), uc = static_cast<uint8_t>(close);
  const size_t n = text_.size();
  const auto byte = [this](size_t i) { return static_cast<uint8_t>(text_[i]); };
  // A superset of the bytes to look at (the other bracket of a kind stops
  // the scan too and is then taken as plain).
  const uint8_t stops = stops_for(uo, uc);
  size_t p = pos_;
  size_t count = 1;
  int depth = 0;
  size_t start = p;      // the current argument's first byte in the text
  bool copying = false;  // an escape dropped a backslash: the argument is a copy
  // A copied argument already stands last in out, so only a view has to be added here.
  auto finish = [&](size_t end) {
    if (!copying) out.push_view(std::string_view(text_.data() + start, end - start));
    copying = false;
  };
  const auto end_of_data = [&] {
    pos_ = n;
    throw_vq_error(vq_err_end_of_data);
  };
  for (;;) {
    // Plain bytes of a viewed argument need no look.
    if (!copying) {
      while (p < n && !(k_stops[byte(p)] & stops)) ++p;
    }
    if (p >= n) end_of_data();
    const size_t at = p;
    const uint8_t c = byte(p++);
    if (c == '\\') {
      if (p >= n) end_of_data();
      // A backslash takes the next byte with it, so an escaped bracket or comma never reaches the
      // tests below.
      const uint8_t next = byte(p++);
      if (needs_native_escape(next)) {
        // The first dropped backslash turns the bytes read so far into a copy; later escapes of
        // the same argument append to it.
        if (!copying) out.push_copy(std::string_view(text_.data() + start, at - start));
        copying = true;
        out.append_to_last(static_cast<char>(next));
      } else if (copying) {
        out.append_to_last('\\');
        out.append_to_last(static_cast<char>(next));
      }
      continue;
    }
    if (depth == 0 && (c == uc || c == ',')) {
      finish(at);
      if (c != ',') {
        pos_ = p;
        return count;
      }
      ++count;
      start = p;
      continue;
    }
    if (c == uc) --depth;
    if (c == uo) ++depth;
    if (copying) out.append_to_last(static_cast<char>(c));
  }
}

// Gathers each number's digits in one integer and counts those after the point: "-3.25" becomes
// minus, digits 325, count 3, fraction 2. A blank, an escape or an empty argument makes it
// decline.
bool native_lexer::read_plain_numbers(char open, char close, plain_number_list& out) {
  const size_t start = pos_;
  skip_blanks_quiet();
  // Pointers and counts in locals: the list's stores could alias the text's
  // bytes, which would send every step of the scan through memory.
  const char* p = text_.data() + pos_;
  const char* const end = text_.data() + text_.size();
  const auto is_digit = [](char c) { return static_cast<uint8_t>(c - '0') < 10; };
  size_t items = 0;
  if (p != end && *p == open) {
    ++p;
    while (items < plain_number_list::capacity) {
      const bool minus = p != end && *p == '-';
      if (minus) ++p;
      uint64_t digits = 0;  // wraps past 19 digits, but those are refused below
      const char* const whole = p;
      for (; p != end && is_digit(*p); ++p) digits = digits * 10 + static_cast<uint64_t>(*p - '0');
      int32_t count = static_cast<int32_t>(p - whole);
      int32_t fraction = 0;
      if (p != end && *p == '.') {
        const char* const after_point = ++p;
        for (; p != end && is_digit(*p); ++p) digits = digits * 10 + static_cast<uint64_t>(*p - '0');
        fraction = static_cast<int32_t>(p - after_point);
        count += fraction;
      }
      // Up to 15 digits are exact in a double as well as in 64 bits; longer numbers go to the
      // general parsers.
      if (count == 0 || count > 15 || p == end) break;
      out.items[items++] = plain_number{minus, digits, count, fraction};
      // A comma after the 32nd number ends the loop, so a list of 33 is declined and never cut
      // short.
      if (*p == ',') {
        ++p;
        continue;
      }
      if (*p != close) break;
      out.count = items;
      pos_ = static_cast<size_t>(p - text_.data()) + 1;
      return true;
    }
  }
  out.count = items;
  // Gives back the skipped blanks too. The items read so far are of no use to the caller once this
  // returns false.
  pos_ = start;
  return false;
}

bool native_lexer::read_group_text(char open, char close, std::string& out) {
  out.clear();
  skip_blanks_quiet();
  if (peek() != static_cast<uint8_t>(open)) return false;
  ++pos_;
  int braces = 0;
  for (;;) {
    uint8_t c = get();
    // Must come before the escape test, or a trail byte equal to the backslash would be taken as
    // an escape. A closing parenthesis after such a byte is not protected and still ends the
    // group.
    if (c >= 0x80 && (peek() == '\\' || peek() == '{' || peek() == '}')) {
      out.push_back(static_cast<char>(c));
      out.push_back(static_cast<char>(get()));
    } else if (c == '\\') {
      uint8_t next = get();
      if (!needs_native_escape(next)) out.push_back('\\');
      // Only bytes that need an escape lose their backslash; before others it is kept as text.
      out.push_back(static_cast<char>(next));
    } else if (c == static_cast<uint8_t>(close) && braces == 0) {
      return true;
    } else {
      if (c == '{') ++braces;
      // A surplus "}" is kept as text without going below zero, which would hide the real closing
      // byte.
      if (c == '}' && braces > 0) --braces;
      out.push_back(static_cast<char>(c));
    }
  }
}

void native_lexer::skip_group(char open, char close) {
  skip_blanks_quiet();
  if (get() != static_cast<uint8_t>(open)) throw_vq_error(vq_err_malformed_text);
  // The opening brace just taken counts as one level: "{a{b}c}" runs 1, 2, 1, 0 and stops at the
  // last brace. Other brackets do not nest, so "(a(b)c)" stops after "b)".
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

// Each group is optional but the order is fixed: a parenthesis group after a brace group is left
// in the text.
void native_lexer::skip_element_args() {
  if (next_is('[')) skip_group('[', ']');
  if (next_is('(')) skip_group('(', ')');
  if (next_is('{')) skip_group('{', '}');
}

void rethrow_number_as_text(const vq_error& e) {
  throw_vq_error(e.code() == vq_err_malformed_number ? vq_err_malformed_text : e.code());
}

bool is_blank_text(std::string_view text) {
  for (char c : text)
    if (c != 0 && !native_lexer::is_blank_byte(c)) return false;
  return true;
}

namespace {

// One pass over a number's text: the digits before and after the point,
// and the sign.
struct number_parts {
  bool minus = false;
  bool any_digit = false;
};

// Calls `digit(c, after_point)` for each digit in order; throws 5 as the
// number rules say.
template <class DigitFn>
number_parts scan_number(std::string_view text, DigitFn digit) {
  number_parts p;
  bool dot = false;
  for (char c : text) {
    if (native_lexer::is_blank_byte(c)) continue;
    if (c >= '0' && c <= '9') {
      digit(c, dot);
      p.any_digit = true;
    } else if (c == '-' && !p.minus) {
      p.minus = true;
    } else if (c == '.' && !dot) {
      dot = true;
      // The point goes to the callback as well, with after_point already true: parse_int drops it
      // there, parse_double gathers it.
      digit('.', dot);
    } else {
      throw_vq_error(vq_err_malformed_number);
    }
  }
  if (!p.any_digit) throw_vq_error(vq_err_malformed_number);
  return p;
}

}  // namespace

int32_t parse_int(std::string_view text) {
  // Most numbers are a few digits alone: nine of them always fit.
  if (!text.empty() && text.size() <= 9) {
    uint32_t value = 0;
    size_t i = 0;
    for (; i < text.size(); ++i) {
      // A byte below '0' wraps to a huge unsigned value, so one compare rejects it too.
      const auto digit = static_cast<uint32_t>(static_cast<uint8_t>(text[i]) - '0');
      if (digit > 9) break;
      value = value * 10 + digit;
    }
    if (i == text.size()) return static_cast<int32_t>(value);
  }
  if (plain_number n{}; plain_number::read(text, n)) return n.to_int();
  // The fraction is cut off (".5" reads as 0, as "%d" does); the whole part
  // must fit in int32.
  uint64_t magnitude = 0;
  // Stops the sum once it passes 2^31, long before 64 bits could overflow on a long run of digits.
  bool too_large = false;
  const number_parts p = scan_number(text, [&](char c, bool after_point) {
    if (after_point || too_large) return;
    magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
    too_large = magnitude > uint64_t{1} << 31;
  });
  // The negative side reaches one further: "-2147483648" is accepted, "2147483648" throws.
  const uint64_t limit = p.minus ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
  if (too_large || magnitude > limit) throw_vq_error(vq_err_malformed_number);
  return p.minus ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
}

double parse_double(std::string_view text) {
  if (plain_number n{}; plain_number::read(text, n)) return n.to_double();
  // The digits gathered without blanks and with the sign in front; short
  // numbers (all of the common ones) stay on the stack.
  char small[64];
  std::string large;
  size_t n = 1;
  // The first byte is reserved for the sign, which may turn up anywhere in the text; parsing
  // starts at it or one byte later.
  small[0] = '-';
  const number_parts p = scan_number(text, [&](char c, bool) {
    if (n < sizeof small) {
      small[n] = c;
    } else {
      // The 65th byte moves everything to the string; n goes on counting and stays its length.
      if (large.empty()) large.assign(small, n);
      large.push_back(c);
    }
    ++n;
  });
  const char* digits = large.empty() ? small : large.data();
  const char* first = p.minus ? digits : digits + 1;
  const char* last = digits + n;
  double value = 0;
  auto [ptr, ec] = std::from_chars(first, last, value);
  // The whole text must be used up, and an out-of-range result is an error too.
  if (ec != std::errc() || ptr != last || !std::isfinite(value)) throw_vq_error(vq_err_malformed_number);
  return value;
}

float parse_float(std::string_view text) {
  double value = parse_double(text);
  // Tested before the cast, as converting a double outside float's range is undefined.
  if (value > std::numeric_limits<float>::max() || value < -std::numeric_limits<float>::max())
    throw_vq_error(vq_err_malformed_number);
  return static_cast<float>(value);
}
