/*
 * Hands out one token per call and keeps all that must last between calls in the reader's state:
 * the position, the mode, the previous token and what a "...withdelims" word is still owed. Each
 * call skips blanks, then picks a rule by the byte at the position, the mode and those debts. Most
 * rules end in answer(), which records the token as the previous one, and later rules read that
 * record to choose between meanings. A few return a token directly, so that it leaves no trace
 * there. Texts, numbers and ids go into the slot.
 */
#include "import/tex/tex_lexer.h"

#include <cmath>
#include <string>

#include "core/model/ceqn_table.h"
#include "import/tex/tex_keywords.h"
#include "import/tex/tex_reader_state.h"
#include "import/tex/tex_scan.h"
#include "import/tex/tex_symbols.h"
#include "import/tex/tex_token_classes.h"

namespace {

// Also the result when a construct breaks off or is malformed, such as a lone backslash at the end
// of the input.
constexpr int32_t k_no_more = -1;
constexpr int32_t k_dropped = -2;  // a word or escape that makes no token

// A word with two meanings: keyword() keeps the token where a delimiter is expected and otherwise
// answers tk_symbol with the number, so a lone "\langle" becomes symbol 241.
struct delimiter_word {
  tex_symbol token;
  int32_t symbol;  // the symbol of the same meaning outside a fence
};

// clang-format off
constexpr delimiter_word k_delimiter_words[] = {
    {kw_lparen, 282}, {kw_rparen, 410}, {kw_lbracket, 244}, {kw_rbracket, 395},
    {kw_lbrace, 243}, {kw_rbrace, 394}, {kw_langle, 241},   {kw_rangle, 392},
    {kw_vert, 521},   {kw_dvert, 366},  {kw_lfloor, 266},   {kw_rfloor, 397},
    {kw_lceil, 245},  {kw_rceil, 396},
};

// Characters of the delimiter rule after a fence word.
struct delimiter_char {
  char c;
  tex_symbol token;
};
// The point is a delimiter only through this table; k_delimiter_words has no row for kw_dot, and
// elsewhere "." is an ordinary character.
constexpr delimiter_char k_delimiter_chars[] = {
    {'(', kw_lparen}, {')', kw_rparen}, {'[', kw_lbracket}, {']', kw_rbracket},
    {'<', kw_langle}, {'>', kw_rangle}, {'|', kw_vert},     {'.', kw_dot},
};
// clang-format on

class lexer {
 public:
  explicit lexer(tex_reader_state& s) : s_(s), text_(s.input) {}

  int32_t next();

 private:
  // Negative past the end of the input, which is how the rules notice a missing byte.
  int32_t at(size_t offset = 0) const { return tex_byte_at(text_, s_.position + offset); }
  bool after(uint8_t cls) const { return tex_token_in(s_.previous, cls); }
  // Where a delimiter stands: after a fence word or "\bigl" and its kin, and
  // in the two places after a "...withdelims" word.
  bool delimiter_expected() const { return after(tex_class_delimiter_context) || s_.delimiters_due > 0; }
  // Answers a token that becomes the previous one.
  int32_t answer(int32_t token) {
    s_.previous = token;
    return token;
  }
  int32_t answer_char(char c) {
    s_.slot.set_text(&c, 1);
    return answer(tk_char);
  }

  int32_t text_rule();
  int32_t double_byte_rule();
  int32_t delimiter_rule();
  int32_t thickness_rule();
  int32_t math_char_rule();
  int32_t backslash_rule();
  int32_t control_word();
  int32_t keyword(tex_symbol token);
  int32_t line_break();
  int32_t font_definition();
  int32_t size_word();
  int32_t integral();
  // A run of characters up to one the predicate stops at.
  template <class Stop>
  int32_t run(Stop stop);

  tex_reader_state& s_;
  const std::string& text_;
};

// Loops until a rule yields a token, since a dropped word must not surface to the caller.
int32_t lexer::next() {
  if (text_.size() < 2) return k_no_more;
  if (!s_.started) {
    const size_t dollar = text_.find('$');
    if (dollar == std::string::npos) return 0;
    // Anything before the first "$" is passed over. The "$" itself stays unread, so that the next
    // call opens math mode through text_rule().
    s_.position = dollar;
    s_.started = true;
    return answer(tk_text_begin);
  }
  for (;;) {
    s_.position += tex_skip_blanks(text_, s_.position);
    // The end is reported in two steps: tk_text_end first, then k_no_more on later calls,
    // recognised by the previous token.
    if (s_.previous == tk_text_end) return k_no_more;
    if (s_.position >= text_.size()) {
      s_.position = text_.size() + 1;
      return answer(tk_text_end);
    }
    // Both debts are read before a rule runs, so a "...withdelims" word that arrives with nothing
    // owed is not charged for itself. For "\abovewithdelims ( ) 3pt" the count goes 0 to 2 at the
    // word, to 1 at "(" and to 0 at ")"; only then is "3pt" read as the thickness.
    const int32_t due = s_.delimiters_due;
    const bool thickness = s_.math_mode && (s_.previous == kw_above || (s_.thickness_due && due == 0));
    int32_t token;
    if (at() >= 0x80) {
      token = double_byte_rule();
    } else if (!s_.math_mode) {
      token = text_rule();
    } else if (delimiter_expected() && (token = delimiter_rule()) != k_dropped) {
      // the delimiter rule answered
    } else if (thickness) {
      token = thickness_rule();
    } else {
      token = math_char_rule();
    }
    // A dropped word pays off no debt: the delimiter or thickness is still expected after it.
    if (token == k_dropped) continue;
    // Whatever comes takes the place of the next delimiter (or thickness)
    // that a "...withdelims" word is owed.
    if (due > 0 && s_.delimiters_due == due) {
      --s_.delimiters_due;
    } else if (thickness) {
      s_.thickness_due = false;
    }
    return token;
  }
}

// Blanks inside a run are skipped, so "a b" gives the one run "ab". Callers have already ruled out
// a stopping character at the position; otherwise the result would be an empty tk_run.
template <class Stop>
int32_t lexer::run(Stop stop) {
  std::string bytes;
  for (;;) {
    const int32_t c = at();
    if (c < 0 || stop(c)) break;
    bytes += static_cast<char>(c);
    ++s_.position;
    s_.position += tex_skip_blanks(text_, s_.position);
  }
  s_.slot.set_text(bytes.data(), bytes.size());
  return answer(bytes.size() == 1 ? tk_char : tk_run);
}

// In text mode only "$" and bytes from 0x80 up are special; a backslash is an ordinary character
// of the run. "$" and "$$" open the same math mode.
int32_t lexer::text_rule() {
  if (at() == '$') {
    s_.position += at(1) == '$' ? 2 : 1;
    s_.math_mode = true;
    return answer(tk_math_open);
  }
  if (after(tex_class_single_char)) {
    const char c = static_cast<char>(at());
    ++s_.position;
    return answer_char(c);
  }
  return run([](int32_t c) { return c == '$' || c >= 0x80; });
}

// Takes bytes from 0x80 up in pairs, in both modes. The first byte is the low half of the number:
// 0x81 0x40 gives 0x4081. A second byte missing at the end of the input counts as 0.
int32_t lexer::double_byte_rule() {
  if (after(tex_class_single_char)) {
    const int32_t lo = at();
    const int32_t hi = at(1) < 0 ? 0 : at(1);
    s_.position += 2;
    s_.slot.number = lo | (hi << 8);
    const char pair[2] = {static_cast<char>(lo), static_cast<char>(hi)};
    s_.slot.set_text(pair, 2);
    return answer(tk_wide_char);
  }
  std::string bytes;
  while (at() >= 0x80) {
    bytes += static_cast<char>(at());
    bytes += static_cast<char>(at(1) < 0 ? 0 : at(1));
    s_.position += 2;
    // Stepping over a pair whose second byte is missing leaves the position past the end, hence
    // the check before blanks are looked for.
    if (s_.position < text_.size()) s_.position += tex_skip_blanks(text_, s_.position);
  }
  s_.slot.set_text(bytes.data(), bytes.size());
  if (bytes.size() == 2) {
    // The casts to uint8_t keep a signed char from spreading its sign bit over the upper half.
    s_.slot.number = static_cast<uint8_t>(bytes[0]) | (static_cast<uint8_t>(bytes[1]) << 8);
    return answer(tk_wide_char);
  }
  return answer(tk_wide_run);
}

// Here k_dropped means that no delimiter was found and nothing was consumed, so next() tries its
// other rules on the same byte. Delimiter words such as "\langle" take that way too and are
// settled in keyword().
int32_t lexer::delimiter_rule() {
  const int32_t c = at();
  for (const delimiter_char& d : k_delimiter_chars) {
    if (c == d.c) {
      ++s_.position;
      return answer(d.token);
    }
  }
  if (c != '\\') return k_dropped;
  const int32_t n = at(1);
  if (n < 0) return k_no_more;
  const tex_symbol escaped = n == '{' ? kw_lbrace : n == '}' ? kw_rbrace : n == '|' ? kw_dvert : tk_end;
  if (escaped == tk_end) return k_dropped;
  s_.position += 2;
  return answer(escaped);
}

int32_t lexer::thickness_rule() {
  s_.slot.number = tex_scan_int(text_, s_.position);
  // The step covers the letters after the digits as well, so a unit does not come back as a run.
  s_.position += tex_count_alnum(text_, s_.position);
  return answer(tk_thickness);
}

int32_t lexer::math_char_rule() {
  const int32_t c = at();
  switch (c) {
    case '^':
      ++s_.position;
      return answer(after(tex_class_group_start) ? tk_pre_sup : kw_sp);
    case '_':
      ++s_.position;
      return answer(after(tex_class_group_start) ? tk_pre_sub : kw_sb);
    case '{':
      ++s_.position;
      return answer(tk_lbrace);
    case '}':
      ++s_.position;
      return answer(tk_rbrace);
    case '$':
      s_.position += at(1) == '$' ? 2 : 1;
      s_.math_mode = false;
      return answer(tk_math_close);
    case '&':
      ++s_.position;
      return answer(tk_amp);
    case '\'': {
      ++s_.position;
      int32_t primes = 1;
      // At most three primes make one token, numbered 5, 6 or 7; a fourth starts another. Blanks
      // between primes are passed only once a further prime is found behind them.
      while (primes < 3) {
        const size_t next = s_.position + tex_skip_blanks(text_, s_.position);
        if (tex_byte_at(text_, next) != '\'') break;
        s_.position = next + 1;
        ++primes;
      }
      s_.slot.number = 4 + primes;
      // The token after the primes is judged by what stood before them.
      return tk_prime;  // not the previous token
    }
    case '\\':
      return backslash_rule();
    default:
      break;
  }
  if (after(tex_class_single_char)) {
    ++s_.position;
    return answer_char(static_cast<char>(c));
  }
  return run([](int32_t b) {
    return b == '^' || b == '_' || b == '$' || b == '&' || b == '\'' || b == '\\' || b == '{' || b == '}' ||
           b >= 0x80;
  });
}

int32_t lexer::backslash_rule() {
  const int32_t n = at(1);
  if (n < 0) return k_no_more;
  struct escape {
    char c;
    tex_symbol token;
  };
  // clang-format off
  static constexpr escape k_spaces[] = {
      {' ', kw_space}, {'!', tk_neg_space}, {',', kw_thinspace}, {';', kw_thickspace},
      {'>', kw_medspace}, {'0', tk_zero_space}, {'1', tk_unit_space},
  };
  // clang-format on
  for (const escape& e : k_spaces) {
    if (n == e.c) {
      s_.position += 2;
      // The space is consumed either way. When dropped it leaves the large operator as the
      // previous token, so a whole series of spaces after it vanishes.
      return after(tex_class_large_op) ? k_dropped : answer(e.token);
    }
  }
  switch (n) {
    case '$': case '&': case '\'': case '^': case '_': case '{': case '}': case '%': case '#':
      s_.position += 2;
      // Where a delimiter is expected, delimiter_rule() has already taken "\{" and "\}", so here
      // they are plain characters.
      return answer_char(static_cast<char>(n));
    case '|':
      s_.position += 2;
      return answer(after(tex_class_fence_word) ? kw_dvert : kw_parallel);
    case '\\':
      s_.position += 2;
      return line_break();
    default:
      return control_word();
  }
}

int32_t lexer::line_break() {
  s_.position += tex_skip_blanks(text_, s_.position);
  if (at() == '$') {
    s_.position += at(1) == '$' ? 2 : 1;
    s_.math_mode = false;
    return answer(tk_math_close);
  }
  if (at() == '}') {
    ++s_.position;
    return answer(tk_rbrace);
  }
  return answer(kw_cr);
}

// The lookups run in order of precedence: keywords, function names, symbols, then words defined by
// "\font". A definition therefore cannot replace a word that an earlier lookup knows.
int32_t lexer::control_word() {
  std::string word;
  const int32_t length = tex_read_control_word(text_, s_.position, word);
  if (length < 0) return k_no_more;
  s_.position += static_cast<size_t>(length);
  const int32_t k = tex_find_keyword(word);
  if (k >= 0) return keyword(tex_keyword_token(k));

  const std::string_view name = std::string_view(word).substr(1);
  for (int32_t i = 0; i < ceqn_table::function_count; ++i) {
    if (name == ceqn_table::get_function(i).name.c_str()) {
      s_.slot.number = i;
      return answer(tk_function_name);
    }
  }
  const int32_t id = tex_find_symbol(word);
  if (id >= 0) {
    if (id == 50 && delimiter_expected()) return answer(kw_dvert);  // "\Vert"
    s_.slot.number = id;
    return answer(tk_symbol);
  }
  const auto def = s_.definitions.find(std::string(name));
  if (def != s_.definitions.end()) {
    s_.slot.set_text(def->second.data(), def->second.size());
    return tk_defined_word;  // not the previous token
  }
  s_.slot.set_text(name.data(), name.size());
  return answer(tk_unknown_word);
}

int32_t lexer::keyword(tex_symbol token) {
  for (const delimiter_word& d : k_delimiter_words) {
    if (token != d.token) continue;
    if (delimiter_expected()) return answer(token);
    s_.slot.number = d.symbol;
    return answer(tk_symbol);
  }
  switch (token) {
    case kw_cr:
      return line_break();
    case kw_atopwithdelims: case kw_overwithdelims: case kw_abovewithdelims:
      // The counts are paid off in next(); the thickness waits until both delimiters have come.
      s_.delimiters_due = 2;
      s_.thickness_due = token == kw_abovewithdelims;
      return answer(token);
    case kw_eqalign: case kw_struct: case kw_skew: case kw_vfill: case kw_textstyle:
    case kw_displaylines: case kw_displaystyle: case kw_eqalignno: case kw_leqalignno:
      // The word yields no token but still becomes the previous one, so it affects how the next
      // token is read.
      s_.previous = token;
      return k_dropped;
    case kw_mathstyle:
      s_.style_flags |= tex_style_math;
      return answer(token);
    case kw_fullstyle: case kw_scriptstyle: case kw_scriptscriptstyle: case kw_symbolstyle:
    case kw_scriptsymbolstyle:
      s_.style_flags |= tex_style_size;
      return answer(token);
    case kw_limits:
      return answer(after(tex_class_group_start) ? tk_pre_limits : kw_limits);
    case kw_nolimits:
      return answer(after(tex_class_group_start) ? tk_pre_nolimits : kw_nolimits);
    case kw_font:
      return font_definition();
    case kw_size:
      return size_word();
    case kw_rm:
      s_.slot.number = 1;
      // Returned without answer(), as are the two below: a font switch does not disturb decisions
      // that hang on the token before it.
      return token;
    case kw_bf:
      s_.slot.number = 2;
      return token;
    case kw_it:
      s_.slot.number = 4;
      return token;
    case kw_int:
      return integral();
    case kw_thinspace: case kw_medspace: case kw_thickspace: case kw_space: case kw_quad: case kw_qquad:
      return after(tex_class_large_op) ? k_dropped : answer(token);
    default:
      return answer(token);
  }
}

// Reads a name, "=" and a quoted string, and stores the string under the name without its
// backslash, as control_word() looks it up. Defining a name again replaces its string. If a piece
// is missing, the result is k_no_more.
int32_t lexer::font_definition() {
  s_.position += tex_skip_blanks(text_, s_.position);
  std::string name;
  const int32_t length = tex_read_control_word(text_, s_.position, name);
  if (length < 0) return k_no_more;
  s_.position += static_cast<size_t>(length);
  s_.position += tex_skip_blanks(text_, s_.position);
  if (at() != '=') return k_no_more;
  ++s_.position;
  s_.position += tex_skip_blanks(text_, s_.position);
  std::string definition;
  const size_t taken = tex_read_delimited(text_, s_.position, '"', '"', definition);
  if (taken == 0) return k_no_more;
  s_.position += taken;
  s_.definitions[name.substr(1)] = definition;
  return k_dropped;
}

int32_t lexer::size_word() {
  s_.position += tex_skip_blanks(text_, s_.position);
  if (at() == '=') ++s_.position;
  s_.position += tex_skip_blanks(text_, s_.position);
  const int32_t c = at();
  if (!tex_is_digit(c) && c != '+' && c != '-' && c != '.') return k_no_more;
  const float value = tex_read_number(text_, s_.position);
  // Truncated toward zero; values beyond the int range (or not a number) are held at its ends.
  constexpr float k_limit = 2147483520.0f;
  // The limit is the largest float below 2^31; the next one up would not fit the conversion. So
  // 12.7 gives 12 and 1e10 gives 2147483520. NaN is tested first because fmin would pass over it
  // and return the limit.
  s_.slot.number = std::isnan(value) ? 0 : static_cast<int32_t>(std::fmax(-k_limit, std::fmin(value, k_limit)));
  return kw_size;  // not the previous token
}

// Folds neighbouring integrals into one token whose number is their count, swallowing spaces
// between and after them: "\int\,\int x" gives 2.
int32_t lexer::integral() {
  int32_t count = 1;
  for (;;) {
    s_.position += tex_skip_blanks(text_, s_.position);
    if (at() != '\\') break;
    const int32_t n = at(1);
    if (n < 0) return k_no_more;
    if (std::string_view(" !,01;>").find(static_cast<char>(n)) != std::string_view::npos) {
      s_.position += 2;
      continue;
    }
    if (!tex_is_letter(n)) break;
    std::string word;
    const int32_t length = tex_read_control_word(text_, s_.position, word);
    if (length < 0) return k_no_more;
    // A word outside the keyword table gives tk_end, which ends the loop. The position moves only
    // after a word is accepted, so the refused one is read again by the next call.
    const tex_symbol token = tex_keyword_token(tex_find_keyword(word));
    // The sign holds at most three integrals: a fourth "\int" starts a new token.
    if (token == kw_int && count < 3) {
      ++count;
    } else if (!tex_token_in(token, tex_class_space_word)) {
      break;
    }
    s_.position += static_cast<size_t>(length);
  }
  s_.slot.number = count;
  return answer(kw_int);
}

}  // namespace

// The lexer object lives for a single call, so anything that must outlast it belongs in the state.
int32_t tex_lex(tex_reader_state& s) { return lexer(s).next(); }
