// The AsciiMath tokenizer: a text cut into elements (bracket groups, symbols,
// commands with their arguments, quoted text, font prefixes with their
// operand, characters, matrices). It builds no nodes.
#include "convert/readers/asciimath/CMlAsciiMath.h"

#include <array>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "convert/readers/common/kept_arguments.h"
#include "convert/readers/common/text_scanning.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/tables/conversion_tables.h"
#include "convert/tree/tables/symbol_lookup.h"
#include "core/base/node_budget.h"

namespace {

struct alias_row {
  const char* from;
  const char* to;
};

// clang-format off
constexpr alias_row k_aliases[] = {
    {"nnn", "bigcap"}, {"uuu", "bigcup"}, {"nn", "cap"}, {"uu", "cup"}, {"times", "xx"}, {"->", "rarr"},
    {"<-", "larr"}, {"|->", "brarr"}, {">->", "trarr"}, {"...", "ldots"}, {"CC", "bbbC"}, {"NN", "bbbN"},
    {"QQ", "bbbQ"}, {"RR", "bbbR"}, {"ZZ", "bbbZ"}, {"<=>", "hArr"}, {"=>", "rArr"}, {">=", "ge"},
    {"<=", "le"}, {"to", "rarr"},
};
// clang-format on

struct command_row {
  const char* name;
  int arguments;
  int kind;
};

// clang-format off
constexpr command_row k_commands[] = {
    {"stackrel", 2, 14}, {"sqrt", 1, 4}, {"root", 2, 4}, {"^", 1, 8}, {"_", 1, 7}, {"bar", 1, 6}, {"ul", 1, 5},
    {"hat", 1, 6}, {"vec", 1, 6}, {"dot", 1, 6}, {"ddot", 1, 6}, {"dddot", 1, 6}, {"//", 1, 3}, {"/", 1, 2},
    {"\\ ", 0, 9}, {"quad", 0, 9}, {"qquad", 0, 9},
    {"and", 0, 15}, {"or", 0, 15}, {"if", 0, 15}, {"sinh", 0, 15}, {"cosh", 0, 15}, {"tanh", 0, 15},
    {"sin", 0, 15}, {"cos", 0, 15}, {"tan", 0, 15}, {"csc", 0, 15}, {"sec", 0, 15}, {"cot", 0, 15},
    {"log", 0, 15}, {"ln", 0, 15}, {"det", 0, 15}, {"dim", 0, 15}, {"lim", 0, 15}, {"mod", 0, 15},
    {"gcd", 0, 15}, {"lcm", 0, 15}, {"Lim", 0, 15}, {"min", 0, 15}, {"max", 0, 15},
    {"text", 1, 16},
};
// clang-format on

enum class group_scan { none, closed, open };

const char* bracket_at(const std::string& text, size_t position, std::span<const char* const> list) {
  if (position >= text.size()) return nullptr;
  for (const char* b : list) {
    if (b[0] == text[position] && starts_at(text, position, b)) return b;
  }
  return nullptr;
}

// The first characters of every bracket: the scan steps over all others at once.
const std::array<bool, 256>& bracket_starts() {
  static const std::array<bool, 256> table = [] {
    std::array<bool, 256> t{};
    for (const auto list : {asciimath_open_brackets(), asciimath_close_brackets()}) {
      for (const char* b : list) t[static_cast<unsigned char>(b[0])] = true;
    }
    return t;
  }();
  return table;
}

// Where the bracket groups of the text being cut into elements end, as far as a
// scan found them: a text of many openers that never close would otherwise be
// scanned to its end once from each of them. Kept for one text (GetElements).
struct bracket_ends {
  const std::string* text = nullptr;
  std::unordered_map<size_t, size_t> ends;  // opener's position -> its closer's, npos: none
};
thread_local bracket_ends t_bracket_ends;

// A group at the position: any opener, ended by any closer at depth 0. Every
// opener the scan passes is matched on the way (a closer ends the innermost one).
group_scan scan_group(const std::string& text, size_t position, std::string& opener, std::string& closer,
                      size_t& inner_begin, size_t& inner_end) {
  const char* open = bracket_at(text, position, asciimath_open_brackets());
  if (open == nullptr) return group_scan::none;
  opener = open;
  inner_begin = position + opener.size();
  bracket_ends& known = t_bracket_ends;
  const bool remember = known.text == &text;
  if (remember) {
    if (const auto it = known.ends.find(position); it != known.ends.end()) {
      if (it->second == std::string::npos) return group_scan::open;
      closer = bracket_at(text, it->second, asciimath_close_brackets());
      inner_end = it->second;
      return group_scan::closed;
    }
  }
  const std::array<bool, 256>& starts = bracket_starts();
  std::vector<size_t> nested;  // openers inside, the innermost last
  for (size_t q = inner_begin; q < text.size();) {
    if (!starts[static_cast<unsigned char>(text[q])]) {
      ++q;
      continue;
    }
    if (const char* close = bracket_at(text, q, asciimath_close_brackets())) {
      if (nested.empty()) {
        if (remember) known.ends[position] = q;
        closer = close;
        inner_end = q;
        return group_scan::closed;
      }
      if (remember) known.ends[nested.back()] = q;
      nested.pop_back();
      q += std::char_traits<char>::length(close);
      continue;
    }
    if (const char* inner = bracket_at(text, q, asciimath_open_brackets())) {
      nested.push_back(q);
      q += std::char_traits<char>::length(inner);
      continue;
    }
    ++q;
  }
  if (remember) {
    for (const size_t n : nested) known.ends[n] = std::string::npos;
    known.ends[position] = std::string::npos;
  }
  return group_scan::open;
}

// The text GetElements cuts is the one whose group ends are kept (the outer text's
// come back afterwards).
class bracket_ends_scope {
 public:
  explicit bracket_ends_scope(const std::string& text) : outer_(std::move(t_bracket_ends)) {
    t_bracket_ends = bracket_ends{&text, {}};
  }
  ~bracket_ends_scope() { t_bracket_ends = std::move(outer_); }
  bracket_ends_scope(const bracket_ends_scope&) = delete;
  bracket_ends_scope& operator=(const bracket_ends_scope&) = delete;

 private:
  bracket_ends outer_;
};

// A text changed under the kept group ends: they no longer hold.
void forget_bracket_ends(const std::string& text) {
  if (t_bracket_ends.text == &text) t_bracket_ends.ends.clear();
}

bool is_printable(char c) { return c >= 33 && c <= 126; }

// What an alias at `p` (its text up to `after`) reads as, found in a small copy
// of the text with the alias replaced: replaced in place, the whole rest of the
// text would move, once for every alias. An alias stands for a symbol name, or
// for a font prefix and the letter it takes ("CC" is "bbbC"); the element read
// takes the whole replacement, and the caller's position moves past it in the
// text as it stands. False, nothing read, for anything else: the caller then
// replaces the alias in the text.
bool read_alias(const std::string& text, size_t start, size_t p, size_t after, const std::string& replacement,
                AsciiMathElement& element, size_t& position) {
  constexpr size_t k_window = 64;  // longer than any symbol name
  const std::string local = replacement + text.substr(after, k_window);
  if (bracket_at(local, 0, asciimath_open_brackets()) != nullptr) return false;
  const std::string before = text.substr(start, p - start);
  std::string matched;
  if (find_symbol_by_asciimath_prefix(local.substr(0, k_window), matched) >= 0 && !matched.empty() &&
      matched != "?") {
    if (matched.size() < replacement.size()) return false;
    element.kind = 11;
    element.text = matched;
    element.source = before + matched;
    position = after + (matched.size() - replacement.size());
    return true;
  }
  // A font prefix whose letter is the last of the replacement.
  size_t q = 0;
  CMlAttribute styled = element.attribute;
  if (!CMlAsciiMath::GetAttributeModifier(local, q, styled) || q + 1 != replacement.size() ||
      !is_printable(local[q])) {
    return false;
  }
  element.kind = 12;
  element.attribute = styled;
  element.text = std::string(1, local[q]);
  element.source = before + replacement;
  position = after;
  return true;
}

}  // namespace

bool CMlAsciiMath::BracketsNestDeeperThan(const std::string& text, int limit) {
  // Which openers a closer ends, as the group scan pairs them (a closer ends
  // the innermost open group); openers never closed are characters, no nesting.
  const std::array<bool, 256>& starts = bracket_starts();
  std::vector<char> closed(text.size(), 0);
  std::vector<size_t> open;
  for (size_t q = 0; q < text.size();) {
    if (!starts[static_cast<unsigned char>(text[q])]) {
      ++q;
    } else if (const char* close = bracket_at(text, q, asciimath_close_brackets())) {
      if (!open.empty()) {
        closed[open.back()] = 1;
        open.pop_back();
      }
      q += std::char_traits<char>::length(close);
    } else if (const char* opener = bracket_at(text, q, asciimath_open_brackets())) {
      open.push_back(q);
      q += std::char_traits<char>::length(opener);
    } else {
      ++q;
    }
  }
  // How deep the groups that close nest.
  int depth = 0;
  open.clear();
  for (size_t q = 0; q < text.size();) {
    if (!starts[static_cast<unsigned char>(text[q])]) {
      ++q;
    } else if (const char* close = bracket_at(text, q, asciimath_close_brackets())) {
      if (!open.empty()) {
        if (closed[open.back()] != 0) --depth;
        open.pop_back();
      }
      q += std::char_traits<char>::length(close);
    } else if (const char* opener = bracket_at(text, q, asciimath_open_brackets())) {
      open.push_back(q);
      if (closed[q] != 0 && ++depth > limit) return true;
      q += std::char_traits<char>::length(opener);
    } else {
      ++q;
    }
  }
  return false;
}

const AsciiMathElement* CMlAsciiMath::ParsedArgument(const std::string& text) const {
  const AsciiMathElement* kept = kept_argument(reading_, text);
  if (kept == nullptr) return nullptr;
  // Roots, lines, accents and stacked arrows: the text of one alone cuts to
  // that one element (a fraction would take a numerator from before it).
  const int kind = kept->kind;
  return kind == 4 || kind == 5 || kind == 6 || kind == 14 ? kept : nullptr;
}

AsciiMathElements CMlAsciiMath::GetElements(const std::string& text, const CMlAttribute& attribute,
                                            bool argument_mode, bool array_mode, bool reading) {
  // An argument that is a construct with arguments of its own was cut by the
  // tokenizer already: cutting it again at every level of a chain ("sqrt sqrt
  // ... x") would read the rest of the chain once per level.
  if (const AsciiMathElement* parsed = array_mode ? nullptr : ParsedArgument(text)) {
    AsciiMathElements elements{*parsed};
    elements.front().attribute = attribute;
    return elements;
  }
  std::string work = text;
  const bracket_ends_scope ends(work);
  if (array_mode) {
    for (auto [open, close] : {std::pair{'(', ')'}, std::pair{'[', ']'}, std::pair{'<', '>'}}) {
      AsciiMathElement matrix;
      matrix.attribute = attribute;
      if (GetMatrixElement(work, matrix, open, close)) return {matrix};
      if (refused_) return {};
    }
  }
  AsciiMathElements elements;
  CMlError& error = CMlError::GetInstance();
  for (size_t position = 0;;) {
    size_t next = position;
    skip_blanks(work, next);
    if (next >= work.size()) break;  // trailing blanks end the text, no element is missing
    AsciiMathElement element;
    element.attribute = attribute;
    // A command whose argument is missing ("x^", a trailing "sqrt") or a font
    // prefix without an operand is left out with a warning: the error record
    // keeps no fault of a conversion that goes on.
    const int32_t code = error.GetCode();
    const std::string location = error.GetLocation();
    error.Clear();
    const bool read = GetNextElement(work, position, element, argument_mode);
    if (refused_) return elements;  // the record keeps the refusal
    const bool faulty = error.GetCode() != 0;
    error.Set(code, location);
    if (faulty && reading) {
      report_warning(trim_text(read ? element.source : work.substr(next)), "The Command was ignored");
    }
    if (!read) break;
    if (Settings().AsciiMathOmitAsterisk == 1 && element.text == "*") continue;
    elements.push_back(std::move(element));
    // The elements of one level each make a node at least: more of them than the
    // node budget has room for is too large a text, refused before all of it is cut.
    if (elements.size() % 1024 == 0 && !node_budget_scope::has_room_for(static_cast<int64_t>(elements.size()))) {
      throw node_budget_spent();
    }
  }
  if (elements.empty()) {
    AsciiMathElement nothing;
    nothing.kind = 17;
    nothing.attribute = attribute;
    elements.push_back(nothing);
  }
  // Only the element just before "/" or "//" is its numerator (with its scripts).
  for (size_t i = 1; i < elements.size(); ++i) {
    if (elements[i].kind != 2 && elements[i].kind != 3) continue;
    AsciiMathElement& before = elements[i - 1];
    std::string numerator;
    if (before.kind != 7 && before.kind != 8) {
      before.kind = 17;
      numerator = before.source;
      size_t position = 0;
      std::string inner = GetBracketContent(1, numerator, position);
      if (!inner.empty() && position == numerator.size()) numerator = inner;
    } else if (i == 1) {
      before.kind = 17;
      numerator = before.source;
    } else {
      numerator = elements[i - 2].source + before.source;
      elements[i - 2].kind = 17;
      before.kind = 17;
    }
    elements[i].arguments.push_back(numerator);
  }
  return elements;
}

bool CMlAsciiMath::GetNextElement(std::string& text, size_t& position, AsciiMathElement& element,
                                  bool argument_mode) {
  const size_t start = position;
  size_t p = position;
  skip_blanks(text, p);
  if (p >= text.size()) {
    report_error(17, "CMlAsciiMath::GetNextElement");
    return false;
  }
  for (const alias_row& alias : k_aliases) {
    if (alias.from[0] != text[p] || !starts_at(text, p, alias.from)) continue;
    // The word "to" stands alone: "top" is t, o and p.
    const std::string_view from = alias.from;
    const size_t after = p + from.size();
    if (from == "to" && after < text.size() && is_ascii_letter(text[after])) continue;
    if (read_alias(text, start, p, after, alias.to, element, position)) return true;
    text.replace(p, from.size(), alias.to);
    forget_bracket_ends(text);
    break;
  }
  auto finish = [&](size_t end) {
    element.source = text.substr(start, end - start);
    position = end;
    return true;
  };

  std::string opener, closer;
  size_t inner_begin = 0, inner_end = 0;
  if (scan_group(text, p, opener, closer, inner_begin, inner_end) == group_scan::closed) {
    std::string inner = text.substr(inner_begin, inner_end - inner_begin);
    size_t end = inner_end + closer.size();
    if (argument_mode && opener == "(" && closer == ")") {
      element.kind = 1;
      element.text = inner;
      element.source = inner;
      position = end;
      return true;
    }
    element.kind = 10;
    element.text = inner;
    element.arguments = {inner};
    element.delimiters = {opener, closer};
    return finish(end);
  }

  std::string matched;
  // Symbol texts are short: a window keeps long texts linear.
  if (find_symbol_by_asciimath_prefix(text.substr(p, 64), matched) >= 0 && !matched.empty() && matched != "?") {
    element.kind = 11;
    element.text = matched;
    return finish(p + matched.size());
  }

  for (const command_row& row : k_commands) {
    if (row.name[0] != text[p] || !starts_at(text, p, row.name)) continue;
    element.kind = row.kind;
    element.text = row.name;
    size_t q = p + element.text.size();
    // An argument may be a command with arguments of its own ("sqrt sqrt x"):
    // such a chain nests the tree as deep as it is long, and is refused at the
    // limit rather than read to the end of the stack.
    if (row.arguments > 0 && argument_depth_ >= k_max_tree_depth) {
      return Refuse(input_refusal::too_deep, "CMlAsciiMath::GetNextElement");
    }
    struct nesting {
      int& depth;
      explicit nesting(int& d) : depth(d) { ++depth; }
      ~nesting() { --depth; }
    } argument_level(argument_depth_);
    CMlError& error = CMlError::GetInstance();
    for (int i = 0; i < row.arguments; ++i) {
      AsciiMathElement argument;
      argument.attribute = element.attribute;
      // Only an argument read without a fault is kept whole: cut again, a
      // faulty one is told again.
      const bool clean = error.GetCode() == 0;
      if (!GetNextElement(text, q, argument, true)) return false;
      element.arguments.push_back(argument.source);
      if (clean && error.GetCode() == 0 && !argument.arguments.empty()) {
        element.parsed.resize(element.arguments.size());
        element.parsed.back() = std::make_shared<const AsciiMathElement>(std::move(argument));
      }
    }
    return finish(q);
  }

  size_t q = p;
  std::string quoted;
  CMlAttribute quoted_attribute = element.attribute;
  if (ReadQuotedText(text, q, quoted_attribute, quoted)) {
    element.kind = 12;
    element.text = quoted;
    element.attribute = quoted_attribute;
    return finish(q);
  }

  q = p;
  CMlAttribute styled = element.attribute;
  if (GetAttributeModifier(text, q, styled)) {
    std::string operand;
    GetAttributeModifee(text, q, styled, operand);
    if (!operand.empty() || q >= text.size()) {
      element.kind = 12;
      element.attribute = styled;
      element.text = operand;
      return finish(q);
    }
    p = q;  // nothing the prefix can take: the character after it, unstyled
  }
  element.kind = 12;
  element.text = std::string(1, text[p]);
  return finish(p + 1);
}

bool CMlAsciiMath::GetMatrixElement(const std::string& text, AsciiMathElement& element, char row_open,
                                    char row_close) {
  std::vector<std::string> cells;
  int32_t rows = 0;
  int32_t columns = -1;
  size_t p = 0;
  auto fail = [&element] {
    element.arguments.clear();
    return false;
  };
  for (;;) {
    skip_blanks(text, p);
    if (rows > 0) {
      if (p >= text.size()) break;
      if (text[p] != ',') return fail();
      ++p;
      skip_blanks(text, p);
    }
    if (p >= text.size() || text[p] != row_open) return fail();
    ++p;
    int depth = 0;
    int32_t count = 0;
    size_t cell = p;
    for (;; ++p) {
      if (p >= text.size()) return fail();
      char c = text[p];
      if (c == row_open) {
        ++depth;
      } else if (c == row_close) {
        if (depth == 0) break;
        --depth;
      } else if (c == ',' && depth == 0) {
        cells.push_back(text.substr(cell, p - cell));
        ++count;
        cell = p + 1;
      }
    }
    cells.push_back(text.substr(cell, p - cell));
    ++count;
    ++p;
    if (columns == -1) columns = count;
    if (count != columns) return fail();
    ++rows;
  }
  if (rows == 0 || columns < 1) return fail();
  // The editor's grid is the largest matrix: a larger one is refused whole, as
  // the LaTeX and MathML readers refuse theirs.
  if (rows > k_max_matrix_size || columns > k_max_matrix_size) {
    fail();
    return Refuse(input_refusal::table_too_large, "CMlAsciiMath::GetMatrixElement");
  }
  element.kind = 13;
  element.text = text;
  element.source = text;
  element.delimiters = {std::to_string(rows), std::to_string(columns)};
  element.arguments = std::move(cells);
  return true;
}

bool CMlAsciiMath::ReadQuotedText(const std::string& text, size_t& position, CMlAttribute& attribute,
                                  std::string& out) {
  size_t p = position;
  skip_blanks(text, p);
  if (p >= text.size() || text[p] != '"') return false;
  size_t close = text.find('"', p + 1);
  if (close == std::string::npos) return false;
  out = text.substr(p + 1, close - p - 1);
  attribute.style = 0;
  attribute.mode = 1;
  position = close + 1;
  return true;
}

bool CMlAsciiMath::GetAttributeModifier(const std::string& text, size_t& position, CMlAttribute& attribute) {
  struct prefix_row {
    const char* prefix;
    int32_t variant;  // -1: bold instead
  };
  static constexpr prefix_row k_prefixes[] = {{"bbb", 33}, {"bb", -1}, {"cc", 34}, {"tt", 37}, {"fr", 35}, {"sf", 36}};
  size_t p = position;
  skip_blanks(text, p);
  for (const prefix_row& row : k_prefixes) {
    if (!starts_at(text, p, row.prefix)) continue;
    if (row.variant == -1) {
      attribute.style = 2;
    } else {
      attribute.variant = row.variant;
    }
    attribute.mode = 1;
    position = p + std::string(row.prefix).size();
    return true;
  }
  return false;
}

bool CMlAsciiMath::GetAttributeModifee(const std::string& text, size_t& position, CMlAttribute& attribute,
                                       std::string& operand) {
  operand.clear();
  skip_blanks(text, position);
  if (position >= text.size()) {
    report_error(17, "CMlAsciiMath::GetAttributeModifee");
    return false;
  }
  std::string opener, closer;
  size_t inner_begin = 0, inner_end = 0;
  group_scan group = scan_group(text, position, opener, closer, inner_begin, inner_end);
  if (group == group_scan::closed) {
    operand = text.substr(inner_begin, inner_end - inner_begin);
    position = inner_end + closer.size();
    return true;
  }
  if (group == group_scan::open) {
    position = text.size();
    return true;
  }
  if (text[position] == '"') {
    size_t close = text.find('"', position + 1);
    if (close != std::string::npos) {
      operand = text.substr(position + 1, close - position - 1);
      attribute.style = -5;
      position = close + 1;
      return true;
    }
  }
  if (is_printable(text[position])) operand = std::string(1, text[position++]);
  return true;
}

std::string CMlAsciiMath::GetBracketContent(int kind, const std::string& text, size_t& position) {
  const char open = kind == 1 ? '(' : kind == 2 ? '{' : '[';
  const char close = kind == 1 ? ')' : kind == 2 ? '}' : ']';
  size_t p = position;
  while (p < text.size() && text[p] == ' ') ++p;
  if (p >= text.size() || text[p] != open) return {};
  int depth = 0;
  size_t i = p + 1;
  for (; i < text.size(); ++i) {
    if (text[i] == open) ++depth;
    if (text[i] == close && depth-- == 0) break;
  }
  std::string inner = text.substr(p + 1, i - p - 1);
  position = i < text.size() ? i + 1 : text.size();
  return trim_text(inner);
}
