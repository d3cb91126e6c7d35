// The LaTeX tokenizer: a piece of LaTeX cut into LatexCommand records (a
// group, a command with its options and arguments, a symbol command, a
// character, a "$...$" text, a comment). It builds no nodes.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "convert/readers/common/text_scanning.h"
#include "convert/readers/latex/CMlLatex.h"
#include "convert/readers/latex/latex_tables.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/tables/text_prefix_index.h"
#include "convert/tree/tables/symbol_lookup.h"
#include "core/base/block_pool_allocator.h"
#include "core/base/node_budget.h"

namespace {

// Where each token of a piece starts and ends in it; one list per piece cut.
using token_spans = pooled_vector<std::pair<size_t, size_t>>;

// Characters that end a token, or after a backslash are the token.
bool is_special(char c) {
  switch (c) {
    case '#': case '$': case '&': case '_': case '%': case '{': case '}': return true;
    default: return false;
  }
}

// The source text of one element read at `start`, trimmed.
std::string source_of(const std::string& text, size_t start, size_t end) {
  return trim_text(std::string_view(text).substr(start, end - start));
}

// An opening or closing text ending in a letter stands only where no letter
// follows ("\right" is not the start of "\rightarrow").
bool stands_at(const std::string& text, size_t position, std::string_view word) {
  if (!starts_at(text, position, word)) return false;
  if (word.empty() || !is_ascii_letter(word.back())) return true;
  size_t after = position + word.size();
  return after >= text.size() || !is_ascii_letter(text[after]);
}

// Every command of the reader's tables, in the order a token tries them: the
// size commands, the commands, the enclosing pairs. A token looks its command
// up once, and only when its first character begins one.
class command_lookup {
 public:
  enum class table { size, command, enclose };
  struct entry {
    table from;
    size_t row;
  };

  static const command_lookup& get() {
    static const command_lookup lookup;
    return lookup;
  }
  command_lookup(const command_lookup&) = delete;
  command_lookup& operator=(const command_lookup&) = delete;
  // Whether some command begins with the character.
  bool may_begin(char c) const { return begins_[static_cast<unsigned char>(c)]; }
  // The first command that stands at the position; null when none.
  const entry* find(const std::string& text, size_t position) const {
    const size_t found = index_.first_at(text, position, [&](size_t i) {
      const entry& e = entries_[i];
      // A command of the command table ends its name where TeX does.
      return e.from != table::command || stands_at(text, position, latex_command_table()[e.row].name);
    });
    return found == text_prefix_index::npos ? nullptr : &entries_[found];
  }

 private:
  // Out of line: built once, it would otherwise weigh on every look-up's way in.
  [[gnu::noinline]] command_lookup() : index_(names()) {}
  std::vector<std::string_view> names() {
    std::vector<std::string_view> all;
    auto add = [&](table from, size_t row, const char* name) {
      entries_.push_back({from, row});
      all.emplace_back(name);
      begins_[static_cast<unsigned char>(name[0])] = true;
    };
    for (size_t r = 0; r < latex_size_command_table().size(); ++r) add(table::size, r, latex_size_command_table()[r].name);
    for (size_t r = 0; r < latex_command_table().size(); ++r) add(table::command, r, latex_command_table()[r].name);
    for (size_t r = 0; r < latex_enclose_table().size(); ++r) add(table::enclose, r, latex_enclose_table()[r].opening);
    return all;
  }

  std::vector<entry> entries_;
  std::array<bool, 256> begins_{};
  text_prefix_index index_;
};

// Commands read as arguments of commands ("\sqrt\sqrt x"): a chain of them
// nests the tree as deep as it is long, so it is counted while the arguments
// are read and refused at the nesting limit, not read to the end of the stack.
thread_local int t_argument_depth = 0;

class argument_level {
 public:
  argument_level() { ++t_argument_depth; }
  ~argument_level() { --t_argument_depth; }
  argument_level(const argument_level&) = delete;
  argument_level& operator=(const argument_level&) = delete;
  // False, the refusal reported, past the limit.
  bool within() const {
    if (t_argument_depth <= k_max_nesting) return true;
    report_refusal(input_refusal::too_deep, "CMlLatex::GetCommand");
    return false;
  }
};

// The parts of the editor's equation counted for the read running on this
// thread; negative when none runs (a look at a piece, a test of the tokenizer).
thread_local int64_t t_certain_parts = -1;

// Parts a token makes for certain, its arguments left out: a character one, a
// run of digits one a digit, a fraction its template, its two slots and its
// bar, a root its template, its radicand's slot and its sign. A prime may join
// its element's mark, and a byte that is no character makes nothing: neither
// is counted.
int64_t certain_parts(const LatexCommand& token) {
  switch (token.code) {
    case k_latex_digit_run: return static_cast<int64_t>(token.name.size());
    case 2: return 4;
    case 4: case 5: case 6: return 3;
    case 24: {
      if (token.name.size() != 1) return 0;
      const char c = token.name[0];
      return c > ' ' && c < 127 && c != '\'' ? 1 : 0;
    }
    default: return 0;
  }
}

// A text whose tokens make more parts than the editor opens is too large: it
// is refused before the rest of it is cut and before any of its nodes are made.
void count_certain_parts(int64_t parts) {
  if (t_certain_parts < 0 || parts == 0) return;
  if (t_certain_parts + parts > k_node_budget) throw node_budget_spent();
}

// Where the middle digits of a number that start at the position end: the
// number's first digit is the token just before them, and its last is left
// for a token of its own, so that an operator before the number and a script
// or a prime after it take a digit as they take any. The position itself
// when no run of two digits or more starts there.
size_t middle_digits_end(const std::string& text, size_t position, const latex_tokens& tokens,
                         const token_spans& spans) {
  if (tokens.empty() || spans.back().second != position || !is_ascii_digit(text[position])) return position;
  const LatexCommand& before = tokens.back();
  if (before.code != 24 || before.name.size() != 1 || !is_ascii_digit(before.name[0])) return position;
  if (command_lookup::get().may_begin(text[position])) return position;
  size_t end = position;
  while (end < text.size() && is_ascii_digit(text[end])) ++end;
  return end - position >= 3 ? end - 1 : position;
}

// Where the group whose opening bracket stands at `open_at` ends: its closing
// bracket, or the end of the text when it never closes. A bracket after one
// backslash is escaped; after two it counts again.
size_t bracket_group_close(char open, char close, const std::string& text, size_t open_at) {
  auto counts = [&text](size_t i) {
    if (i == 0 || text[i - 1] != '\\') return true;
    return i >= 2 && text[i - 2] == '\\';
  };
  int depth = 0;
  size_t i = open_at + 1;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == open && counts(i)) ++depth;
    if (c == close && counts(i) && --depth < 0) break;
  }
  return i;
}

// One element read as an argument: its trimmed source text and, when asked
// and the element is a command with arguments of its own, the element itself.
bool read_argument(const std::string& text, size_t& position, std::string& source,
                   std::shared_ptr<const LatexCommand>* parsed = nullptr) {
  const argument_level level;
  if (!level.within()) return false;
  const size_t start = position;
  skip_blanks(text, position);
  if (position < text.size() && text[position] == '{') {
    // A group has no arguments: only its source is kept, its content is not cut out.
    const size_t close = bracket_group_close('{', '}', text, position);
    position = close < text.size() ? close + 1 : text.size();
    source = source_of(text, start, position);
    return true;
  }
  LatexCommand argument;
  if (!CMlLatex::GetNextElement(text, position, argument)) return false;
  source = source_of(text, start, position);
  if (parsed != nullptr && !argument.arguments.empty()) {
    *parsed = std::make_shared<const LatexCommand>(std::move(argument));
  }
  return true;
}

// Options and arguments of a command; false when an argument does not parse.
bool read_arguments(const std::string& text, size_t& position, int options, int arguments, LatexCommand& command) {
  for (int i = 0; i < options; ++i) {
    std::string option;
    CMlLatex::GetOptionalArgument(text, position, option);
    if (!option.empty()) command.options.push_back(option);
  }
  for (int i = 0; i < arguments; ++i) {
    std::string source;
    std::shared_ptr<const LatexCommand> parsed;
    if (!read_argument(text, position, source, &parsed)) return false;
    command.arguments.push_back(std::move(source));
    if (parsed != nullptr) {
      command.parsed.resize(command.arguments.size());
      command.parsed.back() = std::move(parsed);
    }
  }
  return true;
}

// A control sequence as it stands, its arguments not read: a backslash and
// its letters, or one other character. Empty when none stands there.
std::string raw_control_sequence(const std::string& text, size_t& position) {
  if (position >= text.size() || text[position] != '\\' || position + 1 >= text.size()) return {};
  size_t end = position + 1;
  while (end < text.size() && is_ascii_letter(text[end])) ++end;
  if (end == position + 1) ++end;
  std::string name = text.substr(position, end - position);
  position = end;
  return name;
}

// A definition with all of its parts, none of which is read as math:
// "\\newcommand{\\name}[n][default]{body}" and its kin (a star after the
// name allowed), "\\DeclareMathOperator{\\name}{text}", "\\def\\name#1#2{body}"
// and "\\let\\name=\\other". The defined name is kept as the argument. False
// when a part is missing.
bool read_definition(const std::string& text, size_t& position, LatexCommand& command) {
  size_t p = position;
  skip_blanks(text, p);
  if (command.name != "\\def" && command.name != "\\let" && p < text.size() && text[p] == '*') {
    ++p;
    skip_blanks(text, p);
  }
  std::string name;
  if (p < text.size() && text[p] == '{' && command.name != "\\def" && command.name != "\\let") {
    const size_t close = bracket_group_close('{', '}', text, p);
    if (close >= text.size()) return false;
    name = trim_text(std::string_view(text).substr(p + 1, close - p - 1));
    p = close + 1;
  } else {
    name = raw_control_sequence(text, p);
  }
  if (name.empty()) return false;
  command.arguments.push_back(name);
  skip_blanks(text, p);
  // One token as it stands: a control sequence or a character.
  auto skip_token = [&text](size_t& at) {
    if (at >= text.size()) return false;
    if (raw_control_sequence(text, at).empty()) {
      int32_t code_point = 0;
      const size_t length = utf8_character(text, at, code_point);
      at += length == 0 ? 1 : length;
    }
    return true;
  };
  if (command.name == "\\let") {
    if (p < text.size() && text[p] == '=') ++p;
    skip_blanks(text, p);
    if (!skip_token(p)) return false;
    position = p;
    return true;
  }
  if (command.name == "\\def") {
    // The parameter text runs to the body's brace.
    while (p < text.size() && text[p] != '{') ++p;
  } else if (command.name != "\\DeclareMathOperator") {
    std::string ignored;
    CMlLatex::GetOptionalArgument(text, p, ignored);
    CMlLatex::GetOptionalArgument(text, p, ignored);
    skip_blanks(text, p);
  }
  if (p >= text.size()) return false;
  if (text[p] != '{') {
    // A body of one token needs no braces, except after "\\def".
    if (command.name == "\\def" || text[p] == '}' || !skip_token(p)) return false;
    position = p;
    return true;
  }
  const size_t close = bracket_group_close('{', '}', text, p);
  if (close >= text.size()) return false;
  position = close + 1;
  return true;
}

// The name of the environment whose "\\begin{name}" or "\\end{name}" (by
// `word`) stands at the position, with the position after it; empty when
// none stands there.
std::string environment_at(const std::string& text, size_t position, std::string_view word, size_t& after) {
  if (!starts_at(text, position, word)) return {};
  const size_t begin = position + word.size();
  size_t end = begin;
  while (end < text.size() && (is_ascii_letter(text[end]) || text[end] == '*')) ++end;
  if (end == begin || end >= text.size() || text[end] != '}') return {};
  after = end + 1;
  return text.substr(begin, end - begin);
}

const latex_environment_row* find_environment(const std::string& name) {
  for (const latex_environment_row& row : latex_environment_table()) {
    if (name == row.name) return &row;
  }
  return nullptr;
}

// The vertical position, the column layout and the rows of an array's content.
bool read_array_content(const std::string& content, LatexCommand& command) {
  size_t inner = 0;
  std::string vertical;
  CMlLatex::GetOptionalArgument(content, inner, vertical);
  if (!vertical.empty()) command.options.push_back(vertical);
  LatexCommand spec;
  if (!CMlLatex::GetNextElement(content, inner, spec)) return false;
  command.arguments.push_back(trim_text(spec.name));
  command.arguments.push_back(content.substr(inner));
  return true;
}

// An environment the tables do not name at once: read as the one it is like
// (code 65 for an environment the reader does not know; its lines are kept).
bool read_environment(const std::string& text, size_t& position, const std::string& name, size_t after,
                      LatexCommand& command) {
  const std::string opening = "\\begin{" + name + "}";
  std::string content;
  size_t p = after;
  if (!CMlLatex::GetInsideEnclose(text, opening, "\\end{" + name + "}", content, p)) return false;
  const latex_environment_row* row = find_environment(name);
  size_t inner = 0;
  skip_blanks(content, inner);
  if (row != nullptr && row->argument == 1 && inner < content.size() && content[inner] == '{') {
    CMlLatex::GetBracketGroup(2, content, inner);
  } else if (row != nullptr && row->argument == 2) {
    std::string ignored;
    CMlLatex::GetOptionalArgument(content, inner, ignored);
  }
  content.erase(0, inner);
  position = p;
  if (row == nullptr) {
    command.code = 65;
    command.name = opening;
    command.arguments.push_back(content);
    return true;
  }
  command.code = row->code;
  command.name = row->as;
  if (row->code == 20) return read_array_content(content, command);
  // "dcases" is read as "cases" with cells in display style.
  if (name.starts_with("dcases") || name.starts_with("drcases")) command.options.push_back(CMlLatex::k_display_cells);
  command.arguments.push_back(content);
  return true;
}

// The text an element that does not parse is skipped by: a whole
// "\\begin{name}" or "\\end{name}", a command's name (its backslash and
// letters, or one other character), or one character.
size_t unreadable_length(const std::string& text, size_t position) {
  size_t after = 0;
  if (!environment_at(text, position, "\\begin{", after).empty() ||
      !environment_at(text, position, "\\end{", after).empty()) {
    return after - position;
  }
  if (text[position] == '\\') {
    size_t end = position + 1;
    while (end < text.size() && is_ascii_letter(text[end])) ++end;
    return end == position + 1 && end < text.size() ? 2 : end - position;
  }
  int32_t code_point = 0;
  size_t length = utf8_character(text, position, code_point);
  return length == 0 ? 1 : length;
}

// One element read with the error record set aside: a failure leaves no
// error behind (the caller decides what it means), unless the text was
// refused at an equation limit, which ends the read.
bool next_element_quietly(const std::string& text, size_t& position, LatexCommand& command) {
  CMlError& error = CMlError::GetInstance();
  const int32_t code = error.GetCode();
  const std::string location = error.GetLocation();
  bool read = CMlLatex::GetNextElement(text, position, command);
  if (!error.IsLimit()) error.Set(code, location);
  return read;
}

// The elements of a piece. With `reading`, an element that does not parse
// ("}", "&" or "#" standing alone, an unclosed "$", a command whose arguments
// are missing) is skipped with a warning and the rest is read; otherwise
// (a look at the first elements only) the tokens stop there.
// Which way a fixed-size delimiter ("\\Big(") faces: its name says it
// ("\\bigl", "\\bigr", "\\bigm"), else the delimiter; a bar faces either way.
enum class facing { opens, closes, bar, middle };

facing facing_of(const LatexCommand& token) {
  static const char* const k_opening[] = {"(", "[", "\\{", "\\lbrace", "\\langle", "\\lfloor", "\\lceil",
                                          "\\lvert", "\\lVert", "\\lbrack", "<", "\\ulcorner", "\\llcorner",
                                          "\\lgroup"};
  static const char* const k_closing[] = {")", "]", "\\}", "\\rbrace", "\\rangle", "\\rfloor", "\\rceil",
                                          "\\rvert", "\\rVert", "\\rbrack", ">", "\\urcorner", "\\lrcorner",
                                          "\\rgroup"};
  const char side = token.name.back();
  if (side == 'l') return facing::opens;
  if (side == 'r') return facing::closes;
  if (side == 'm') return facing::middle;
  const std::string& delimiter = token.options.empty() ? std::string() : token.options.front();
  for (const char* d : k_opening) {
    if (delimiter == d) return facing::opens;
  }
  for (const char* d : k_closing) {
    if (delimiter == d) return facing::closes;
  }
  return facing::bar;
}

// "\\Big" of "\\Bigl", "\\Bigr", "\\Bigm" and "\\Big".
std::string size_word(const std::string& name) {
  const char side = name.back();
  return side == 'l' || side == 'r' || side == 'm' ? name.substr(0, name.size() - 1) : name;
}

// Fixed-size delimiters that face each other ("\\Big( ... \\Big)", "\\bigl[
// ... \\bigr]", "\\Big| ... \\Big|") enclose what stands between them, as
// "\\left" and "\\right" do; one left alone stays a delimiter of its own.
// `spans` are the tokens' places in the text.
void pair_fixed_size_delimiters(const std::string& text, latex_tokens& tokens,
                                const token_spans& spans) {
  std::vector<size_t> partner(tokens.size(), SIZE_MAX);
  std::vector<size_t> open;
  bool any = false;
  for (size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].code != 62) continue;
    facing f = facing_of(tokens[k]);
    if (f == facing::bar) {
      // A bar closes a bar; between other delimiters it is a middle bar.
      const bool inside_other = std::any_of(open.begin(), open.end(),
                                            [&](size_t o) { return facing_of(tokens[o]) != facing::bar; });
      f = !open.empty() && facing_of(tokens[open.back()]) == facing::bar ? facing::closes
          : inside_other                                                ? facing::middle
                                                                        : facing::opens;
    }
    if (f == facing::opens) {
      open.push_back(k);
    } else if (f == facing::closes && !open.empty()) {
      partner[open.back()] = k;
      open.pop_back();
      any = true;
    }
  }
  if (!any) return;
  latex_tokens paired;
  for (size_t k = 0; k < tokens.size(); ++k) {
    const size_t j = partner[k];
    if (j == SIZE_MAX) {
      paired.push_back(std::move(tokens[k]));
      continue;
    }
    LatexCommand fence;
    fence.code = 19;
    fence.name = size_word(tokens[k].name) + "l";
    fence.options = {tokens[k].options.front(), tokens[j].options.front()};
    fence.arguments = {text.substr(spans[k].second, spans[j].first - spans[k].second)};
    paired.push_back(std::move(fence));
    k = j;
  }
  tokens = std::move(paired);
}

latex_tokens tokenize(const std::string& text, bool reading) {
  latex_tokens tokens;
  token_spans spans;
  // A token takes a byte at least: room for a short piece's tokens at once,
  // where growing one by one moved every token made so far at each step.
  const size_t room = std::min<size_t>(text.size(), 32);
  tokens.reserve(room);
  spans.reserve(room);
  bool fixed_size = false;
  int64_t parts = 0;  // of the tokens so far, which are all read in the end
  size_t position = 0;
  for (;;) {
    skip_blanks(text, position);
    if (position >= text.size()) break;
    const size_t before = position;
    // A megabyte of digits is one token, not a megabyte of them.
    if (const size_t end = middle_digits_end(text, position, tokens, spans); end != position) {
      LatexCommand& run = tokens.emplace_back();
      run.code = k_latex_digit_run;
      run.name = text.substr(position, end - position);
      if (reading) count_certain_parts(parts += certain_parts(run));
      spans.emplace_back(position, end);
      position = end;
      continue;
    }
    // Each element is read where it stays, not moved there after.
    LatexCommand& command = tokens.emplace_back();
    if (!next_element_quietly(text, position, command)) {
      tokens.pop_back();
      if (!reading || CMlError::GetInstance().IsLimit()) break;
      size_t length = unreadable_length(text, before);
      // An alignment mark outside a table aligns nothing: nothing is lost.
      if (text[before] != '&') report_warning(text.substr(before, length), "The Command was ignored");
      position = before + length;
      continue;
    }
    fixed_size = fixed_size || command.code == 62;
    spans.emplace_back(before, position);
    if (command.code == 54) {
      // "\over" and "\atop" split the whole piece.
      command.arguments = {text.substr(0, before), text.substr(before + command.name.size())};
      LatexCommand over = std::move(command);
      tokens.clear();
      tokens.push_back(std::move(over));
      return tokens;
    }
    if (command.code == 47) {
      // A style switch takes the rest of the piece.
      command.arguments = {text.substr(position)};
      break;
    }
    if (command.code == 29 && command.name == "\\color" && command.arguments.size() == 2) {
      // "\\color" is a switch too: it colours everything after its colour.
      size_t after = before + command.name.size();
      std::string model;
      LatexCommand colour;
      CMlLatex::GetOptionalArgument(text, after, model);
      if (next_element_quietly(text, after, colour)) {
        command.arguments[1] = text.substr(after);
        break;
      }
    }
    if (reading) count_certain_parts(parts += certain_parts(command));
    // The tokens of one piece each make a node at least: more of them than the
    // node budget has room for is too large a text, refused before all of it is cut.
    if (tokens.size() % 1024 == 0 && !node_budget_scope::has_room_for(static_cast<int64_t>(tokens.size()))) {
      throw node_budget_spent();
    }
  }
  if (fixed_size) pair_fixed_size_delimiters(text, tokens, spans);
  bool rows = tokens.size() % 2 == 0;
  for (size_t i = 1; rows && i < tokens.size(); i += 2) {
    rows = tokens[i].code == 23 && tokens[i].name == "\\cr";
  }
  if (rows) {
    LatexCommand cr_rows;
    cr_rows.code = 55;
    for (size_t i = 0; i < tokens.size(); i += 2) cr_rows.arguments.push_back(tokens[i].name);
    tokens.assign(1, cr_rows);
  }
  // Tokens folded into one (a pair of delimiters and what they hold, rows)
  // are counted when what they hold is cut again and read.
  if (reading && t_certain_parts >= 0) {
    for (const LatexCommand& token : tokens) t_certain_parts += certain_parts(token);
  }
  return tokens;
}

}  // namespace

latex_part_count::latex_part_count() { t_certain_parts = 1; }  // the root box

latex_part_count::~latex_part_count() { t_certain_parts = -1; }

latex_tokens CMlLatex::Tokenize(const std::string& text) { return tokenize(text, true); }

latex_tokens CMlLatex::PeekTokens(const std::string& text) { return tokenize(text, false); }

bool CMlLatex::GetNextElement(const std::string& text, size_t& position, LatexCommand& command) {
  skip_blanks(text, position);
  if (position >= text.size()) {
    report_error(8, "CMlLatex::GetNextElement");
    return false;
  }
  if (text[position] == '{') {
    command.code = 1;
    command.name = GetBracketGroup(2, text, position);
    return true;
  }
  return GetCommand(text, position, command);
}

bool CMlLatex::GetCommand(const std::string& text, size_t& position, LatexCommand& command) {
  const size_t start = position;
  if (text[position] == '\\') {
    std::string symbol = find_symbol_command_at(text, position);
    // "\\mathrm{H}" is how the symbol table spells a Greek capital that looks
    // like a Latin letter (Eta); read, it is the Latin letter upright.
    if (symbol.rfind("\\mathrm{", 0) == 0) {
      position = start;
    } else if (!symbol.empty()) {
      command.code = 23;
      command.name = std::move(symbol);
      return true;
    }
  }
  const command_lookup& commands = command_lookup::get();
  const command_lookup::entry* found = commands.may_begin(text[position]) ? commands.find(text, position) : nullptr;
  if (found != nullptr && found->from == command_lookup::table::size) {
    const latex_command_row& row = latex_size_command_table()[found->row];
    command.code = row.code;
    command.name = row.name;
    position += command.name.size();
    std::string number, unit;
    if (!GetSizeParameter(text, position, number, unit)) return false;
    command.options = {number, unit};
    return read_arguments(text, position, row.options, row.arguments, command);
  }
  // A command ends its name where TeX does: a letter after it makes another
  // command ("\fracab"; "\lnot" is not "\ln"), while "\frac12" takes the
  // arguments 1 and 2.
  if (found != nullptr && found->from == command_lookup::table::command) {
    const latex_command_row& row = latex_command_table()[found->row];
    LatexCommand candidate;
    candidate.code = row.code;
    candidate.name = row.name;
    size_t after = start + candidate.name.size();
    if (row.code == 69) {
      if (!read_definition(text, after, candidate)) return false;
    } else if (!read_arguments(text, after, row.options, row.arguments, candidate)) {
      return false;
    }
    if (row.code == 62 || row.code == 63) {
      // The delimiter of "\\big(" or "\\middle|".
      std::string delimiter;
      if (!GetFenceCharacter(text, after, delimiter)) return false;
      candidate.options.push_back(delimiter);
    }
    command = std::move(candidate);
    position = after;
    return true;
  }
  if (found != nullptr) {
    const latex_enclose_row& row = latex_enclose_table()[found->row];
    command.code = row.code;
    command.name = row.opening;
    command.closing = row.closing;
    position += command.name.size();
    std::string fence;
    if (row.code == 19) {
      if (!GetFenceCharacter(text, position, fence)) return false;
      command.options.push_back(fence);
    }
    std::string content;
    if (!GetInsideEnclose(text, row.opening, row.closing, content, position)) return false;
    if (row.code == 19) {
      if (!GetFenceCharacter(text, position, fence)) return false;
      command.options.push_back(fence);
    } else if (row.code == 22) {
      std::string source;
      if (!read_argument(text, position, source)) return false;
      command.options.push_back(std::move(source));
    } else if (row.code == 20) {
      return read_array_content(content, command);
    }
    command.arguments.push_back(content);
    return true;
  }
  const char c = text[position];
  size_t after_opening = 0;
  if (std::string name = c == '\\' ? environment_at(text, position, "\\begin{", after_opening) : std::string();
      !name.empty()) {
    return read_environment(text, position, name, after_opening, command);
  }
  // An "\\end" without its "\\begin" closes nothing.
  if (c == '\\' && !environment_at(text, position, "\\end{", after_opening).empty()) return false;
  if (c == '$') {
    int depth = 0;
    for (size_t i = position + 1; i < text.size(); ++i) {
      if (text[i] == '{') ++depth;
      if (text[i] == '}') --depth;
      if (text[i] == '$' && depth == 0) {
        command.code = 27;
        command.name = text.substr(position + 1, i - position - 1);
        position = i + 1;
        return true;
      }
    }
    return false;
  }
  if (c == '%' && (position == 0 || text[position - 1] != '\\')) {
    size_t end = text.find('\n', position);
    if (end == std::string::npos) end = text.find('\r', position);
    if (end == std::string::npos) end = text.size();  // the last line's comment ends with the text
    command.code = 34;
    command.name = text.substr(position, end - position);
    position = end;
    return true;
  }
  size_t p = position;
  command.code = c == '\\' ? 23 : 24;
  if (c == '\\') ++p;
  while (p < text.size()) {
    char next = text[p];
    bool right_after_backslash = command.code == 23 && p == position + 1;
    if (is_special(next)) {
      if (right_after_backslash) {
        command.code = 24;
        command.name = std::string(1, next);
        position = p + 1;
        return true;
      }
      break;
    }
    // "\\^" and "\\=" are accents: commands of their own.
    if (right_after_backslash && (next == '^' || next == '=')) {
      ++p;
      break;
    }
    if (next == '^' || next == '\\' || next == ' ') break;
    if (next == '+' || next == '-' || next == '=') {
      if (p == position) ++p;
      break;
    }
    if (command.code == 24) {
      // One character, all of its UTF-8 bytes.
      int32_t code_point = 0;
      size_t length = utf8_character(text, p, code_point);
      p += length == 0 ? 1 : length;
      break;
    }
    // A command is a run of letters after the backslash, or one other
    // character ("\\|"), as TeX reads it.
    if (!is_ascii_letter(next)) {
      if (right_after_backslash) {
        int32_t code_point = 0;
        size_t length = utf8_character(text, p, code_point);
        p += length == 0 ? 1 : length;
      }
      break;
    }
    ++p;
  }
  if (p == position) return false;
  command.name = text.substr(position, p - position);
  position = p;
  return true;
}

std::string CMlLatex::GetBracketGroup(int kind, const std::string& text, size_t& position) {
  const char open = kind == 1 ? '(' : kind == 2 ? '{' : '[';
  const char close = kind == 1 ? ')' : kind == 2 ? '}' : ']';
  size_t p = position;
  while (p < text.size() && text[p] == ' ') ++p;
  if (p >= text.size() || text[p] != open) return {};
  const size_t i = bracket_group_close(open, close, text, p);
  position = i < text.size() ? i + 1 : text.size();
  return trim_text(std::string_view(text).substr(p + 1, i - p - 1));
}

bool CMlLatex::GetOptionalArgument(const std::string& text, size_t& position, std::string& out) {
  out.clear();
  skip_blanks(text, position);
  if (position < text.size() && text[position] == '[') out = GetBracketGroup(3, text, position);
  return true;
}

bool CMlLatex::GetInsideEnclose(const std::string& text, const std::string& opening, const std::string& closing,
                                std::string& out, size_t& position) {
  int depth = 0;
  for (size_t i = position;; ++i) {
    if (i + closing.size() > text.size() || i >= text.size()) {
      report_error(8, "CMlLatex::GetInsideEnclose");
      return false;
    }
    // Only a byte that begins the closing or the opening text can begin either.
    if (!closing.empty() && !opening.empty() && text[i] != closing[0] && text[i] != opening[0]) continue;
    if (stands_at(text, i, closing)) {
      if (depth == 0) {
        out = text.substr(position, i - position);
        position = i + closing.size();
        return true;
      }
      --depth;
      i += closing.size() - 1;
    } else if (stands_at(text, i, opening)) {
      ++depth;
      i += opening.size() - 1;
    }
  }
}

bool CMlLatex::GetSizeParameter(const std::string& text, size_t& position, std::string& number,
                                std::string& unit) {
  if (position >= text.size()) {
    report_error(8, "CMlLatex::GetSizeParameter");
    return false;
  }
  size_t p = position;
  skip_blanks(text, p);
  bool braced = p < text.size() && text[p] == '{';
  if (braced) {
    ++p;
    skip_blanks(text, p);
  }
  size_t begin = p;
  if (p < text.size() && text[p] == '-') ++p;
  while (p < text.size() && (is_ascii_digit(text[p]) || text[p] == '.')) ++p;
  number = text.substr(begin, p - begin);
  if (number.empty()) {
    report_error(8, "CMlLatex::GetSizeParameter");
    return false;
  }
  unit.clear();
  if (braced) {
    size_t close = text.find('}', p);
    if (close == std::string::npos) close = text.size();
    unit = text.substr(p, close - p);
    p = close < text.size() ? close + 1 : close;
  } else {
    for (const char* candidate : {"em", "ex", "pt", "in", "mm", "cm", "pc", "mu", "bp"}) {
      if (!starts_at(text, p, candidate)) continue;
      unit = candidate;
      p += unit.size();
      break;
    }
  }
  position = p;
  return true;
}

bool CMlLatex::GetLengthArgument(const std::string& text, std::string& number, std::string& unit) {
  CMlError& error = CMlError::GetInstance();
  const int32_t code = error.GetCode();
  const std::string location = error.GetLocation();
  size_t position = 0;
  const bool length = !text.empty() && GetSizeParameter(text, position, number, unit);
  error.Set(code, location);
  unit = trim_text(unit);
  return length;
}

bool CMlLatex::GetFenceCharacter(const std::string& text, size_t& position, std::string& out) {
  if (position >= text.size()) return false;
  size_t p = position;
  skip_blanks(text, p);
  if (p >= text.size()) {
    report_error(8, "CMlLatex::GetFenceCharacter");
    return false;
  }
  size_t begin = p++;
  if (text[begin] == '\\') {
    if (p < text.size() && std::string("{}|.").find(text[p]) != std::string::npos) {
      ++p;
    } else {
      while (p < text.size() && is_ascii_letter(text[p])) ++p;
    }
  } else {
    // A delimiter typed as itself ("⟨") is one character, all of its bytes.
    int32_t code_point = 0;
    if (size_t length = utf8_character(text, begin, code_point); length > 1) p = begin + length;
  }
  out = text.substr(begin, p - begin);
  position = p;
  return true;
}
