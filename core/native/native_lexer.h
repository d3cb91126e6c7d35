#pragma once
// Token level of the native equation text: blanks, keywords, argument lists,
// groups and numbers over a byte buffer the lexer does not own.
//
// Errors are thrown as vq_error: 2 malformed text, 4 end of data, 5 malformed
// number. Blanks are TAB, LF, CR and SPACE.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/vq_error.h"
#include "core/native/native_args.h"
#include "core/native/plain_number.h"

// Bytes an argument list stops at: the backslash and the comma always, and
// the brackets of the list's own kind.
namespace native_stops {
enum : uint8_t { stop_escape = 1, stop_parens = 2, stop_brackets = 4, stop_braces = 8, stop_comma = 16 };
inline constexpr auto k_stops = [] {
  std::array<uint8_t, 256> t{};
  t['\\'] = stop_escape;
  t[','] = stop_comma;
  t['('] = t[')'] = stop_parens;
  t['['] = t[']'] = stop_brackets;
  t['{'] = t['}'] = stop_braces;
  return t;
}();
constexpr uint8_t stops_for(uint8_t open, uint8_t close) {
  return static_cast<uint8_t>(stop_escape | stop_comma | k_stops[open] | k_stops[close]);
}
}  // namespace native_stops

// The arguments of a list that holds plain numbers only (plain_number.h).
struct plain_number_list {
  static constexpr size_t capacity = 32;
  plain_number items[capacity];  // the first `count` are set
  size_t count = 0;
};

class native_lexer {
 public:
  native_lexer() = default;
  explicit native_lexer(std::string_view bytes) : text_(bytes) {}

  void reset(std::string_view bytes) {
    text_ = bytes;
    pos_ = 0;
  }
  size_t position() const { return pos_; }
  // Goes on from byte `pos` of the text (at most its end).
  void seek(size_t pos) { pos_ = pos < text_.size() ? pos : text_.size(); }
  bool at_end() const { return pos_ >= text_.size(); }
  // Next byte (0..255) without taking it; -1 at the end of the data.
  int peek() const { return at_end() ? -1 : static_cast<uint8_t>(text_[pos_]); }
  // Takes the next byte; throws 4 at the end of the data.
  uint8_t get();

  // Consumes blanks and returns their count; throws 4 when the data ends
  // before any byte was skipped.
  size_t skip_blanks() {
    // Most elements follow each other without blanks.
    if (pos_ < text_.size() && !is_blank_byte(text_[pos_])) return 0;
    return skip_blanks_from_here();
  }
  // Skips blanks without ever throwing.
  void skip_blanks_quiet() {
    while (pos_ < text_.size() && is_blank_byte(text_[pos_])) ++pos_;
  }
  // Skips blanks; true when the next byte is c (not taken).
  bool next_is(char c) {
    skip_blanks_quiet();
    return pos_ < text_.size() && text_[pos_] == c;
  }
  // Skips blanks and takes the next byte, which must be c (else 2, or 4 at the end).
  void expect(char c);

  // Skips blanks and reads "\" plus the ASCII letters after it into out
  // (backslash included). At the end of the data out is left empty.
  // Any other next byte throws 2.
  void read_keyword(std::string& out);
  // The same as a view into the text.
  std::string_view read_keyword() {
    skip_blanks_quiet();
    if (at_end()) return {};
    if (text_[pos_] != '\\') throw_vq_error(vq_err_malformed_text);
    return keyword_here();
  }
  // The keyword that starts at the next byte, which the caller has seen to
  // be the backslash: no blanks to skip, no end to test.
  std::string_view keyword_here() {
    const size_t start = pos_++;
    while (pos_ < text_.size() && is_letter_byte(text_[pos_])) ++pos_;
    return std::string_view(text_.data() + start, pos_ - start);
  }

  // Skips blanks; the next byte must be `open` (else 2). Appends the
  // comma-separated, unescaped arguments up to the matching `close` to out and
  // returns how many were read (at least 1: "()" holds one empty argument).
  // Unescaped `open`/`close` pairs nest. Arguments keep NUL bytes. They view
  // the text where no escape drops a backslash.
  size_t read_arguments(char open, char close, native_args& out);
  // The common list of one argument with no escape and no nested bracket
  // ("(abc)"): skips blanks and, when the list is of that form, takes it and
  // sets out to a view of its argument. Otherwise returns false with nothing
  // but blanks taken, and read_arguments reads the list.
  bool read_plain_argument(char open, char close, std::string_view& out) {
    return read_unescaped_list(open, close, false, out);
  }
  // The same for a list of any number of arguments: out views the text
  // between the brackets, commas and all.
  bool read_plain_list(char open, char close, std::string_view& out) {
    return read_unescaped_list(open, close, true, out);
  }
  // The same list read in one pass, each number as it is scanned, when every
  // argument is a plain number ("(12,2,3.5)"); otherwise false with nothing
  // taken, and read_arguments reads the list.
  bool read_plain_numbers(char open, char close, plain_number_list& out);

  // Skips blanks; when the next byte is not `open` returns false and consumes
  // nothing. Otherwise reads the raw text up to the matching `close`,
  // unescaping as read_arguments does and counting braces for nesting; a byte
  // of 0x80 or above keeps a following backslash or brace with it as the
  // trail byte of a double-byte character.
  bool read_group_text(char open, char close, std::string& out);

  // Skips blanks; the next byte must be `open` (else 2); skips to the
  // matching `close`, counting only braces for nesting and honouring escapes.
  void skip_group(char open, char close);

  // Skips an optional bracket group, parenthesis group and brace group.
  void skip_element_args();

  // Reads the keyword `token` and the "{" that opens its block; any other
  // keyword throws 2.
  void open_block(std::string_view token);
  // Reads the next keyword of an open block into out; false once the block's
  // "}" is taken. Throws 4 when the data ends inside the block.
  bool next_in_block(std::string& out);
  bool next_in_block(std::string_view& out) {
    if (next_is('}')) {
      ++pos_;
      return false;
    }
    out = read_keyword();
    if (out.empty()) throw_vq_error(vq_err_end_of_data);
    return true;
  }

  // TAB, LF, CR or SPACE. One compare for the bytes above the space, which
  // is nearly every byte looked at.
  static bool is_blank_byte(char c) {
    constexpr uint64_t blanks = uint64_t{1} << ' ' | uint64_t{1} << '\t' | uint64_t{1} << '\n' | uint64_t{1} << '\r';
    const auto b = static_cast<uint8_t>(c);
    return b <= ' ' && ((blanks >> b) & 1) != 0;
  }

 private:
  static bool is_letter_byte(char c) { return static_cast<uint8_t>((c | 0x20) - 'a') < 26; }
  size_t skip_blanks_from_here();
  // Inline: the list's brackets are constants at every call, and so are its stops.
  bool read_unescaped_list(char open, char close, bool commas, std::string_view& out) {
    using namespace native_stops;
    skip_blanks_quiet();
    const size_t n = text_.size();
    if (pos_ >= n || text_[pos_] != open) return false;
    uint8_t stops = stops_for(static_cast<uint8_t>(open), static_cast<uint8_t>(close));
    if (commas) stops &= static_cast<uint8_t>(~stop_comma);
    size_t p = pos_ + 1;
    while (p < n && !(k_stops[static_cast<uint8_t>(text_[p])] & stops)) ++p;
    // Anything but the closing byte (an escape, a nested bracket, the end of
    // the data, or a comma where none may stand) needs the full reading.
    if (p >= n || text_[p] != close) return false;
    out = std::string_view(text_.data() + pos_ + 1, p - pos_ - 1);
    pos_ = p + 1;
    return true;
  }

  std::string_view text_;
  size_t pos_ = 0;
};

// Keywords compared byte by byte: for texts this short a library compare
// costs more than the whole test.
constexpr bool same_keyword(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// Calls fn(index, argument) for each of the first `max` comma-separated
// arguments of a list that read_plain_list took; returns how many it holds.
template <class Fn>
size_t split_plain_list(std::string_view list, size_t max, Fn&& fn) {
  size_t count = 0;
  size_t start = 0;
  for (size_t i = 0;; ++i) {
    if (i == list.size() || list[i] == ',') {
      if (count < max) fn(count, std::string_view(list.data() + start, i - start));
      ++count;
      if (i == list.size()) return count;
      start = i + 1;
    }
  }
}

// True when the text holds only NUL, TAB, LF, CR and SPACE bytes.
bool is_blank_text(std::string_view text);

// An element whose number does not read is malformed text: code 5 leaves the
// element readers as 2, any other code as it came.
[[noreturn]] void rethrow_number_as_text(const vq_error& e);

// Numbers: blanks are skipped anywhere, one '-' and one '.' allowed anywhere
// (the sign counts as if in front); anything else, a second '-' or '.', or no
// digit throws 5.
// The number as a decimal integer (the fraction is cut off); throws 5 when it
// does not fit in int32.
int32_t parse_int(std::string_view text);
// The number as a double; throws 5 when it is not finite.
double parse_double(std::string_view text);
// The number as a float; throws 5 when it does not fit in a float.
float parse_float(std::string_view text);
