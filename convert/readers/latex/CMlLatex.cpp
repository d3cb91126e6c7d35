#include "convert/readers/latex/CMlLatex.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>
#include <string_view>
#include <utility>

#include "convert/readers/common/kept_arguments.h"
#include "convert/readers/common/text_scanning.h"
#include "convert/readers/common/tex_atom_spacing.h"
#include "convert/readers/latex/latex_tables.h"
#include "convert/tree/nodes/CMlBox.h"
#include "convert/tree/report/conversion_losses.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/settings/CMlPreference.h"
#include "convert/tree/tables/space_lookup.h"
#include "convert/tree/tables/text_prefix_index.h"

namespace {

// Braces of a math candidate that count: one after a single backslash is
// escaped, one after two backslashes counts again.
bool brace_counts(const std::string& text, size_t begin, size_t i) {
  if (i == begin || text[i - 1] != '\\') return true;
  return i >= begin + 2 && text[i - 2] == '\\';
}

// The pairs whose content is read as a piece of its own, one level down: fences
// ("\\left" ... "\\right") and environments ("\\begin{...}" ... "\\end{...}"),
// looked up at a backslash as the tokenizer finds them. +1 for an opening, -1
// for a closing.
class nesting_pairs {
 public:
  static const nesting_pairs& get() {
    static const nesting_pairs pairs;
    return pairs;
  }
  // The step at the position and the length of the text taken; 0 when none.
  int step_at(const std::string& text, size_t position, size_t& length) const {
    // Most commands ("\\frac", "\\alpha") begin no pair: their second byte says so.
    if (position + 1 >= text.size() || !second_bytes_[static_cast<unsigned char>(text[position + 1])]) return 0;
    const size_t found = index_.first_at(text, position, [](size_t) { return true; });
    if (found == text_prefix_index::npos) return 0;
    length = texts_[found].size();
    return steps_[found];
  }

 private:
  nesting_pairs() : index_(collect()) {}
  std::vector<std::string_view> collect() {
    for (const latex_enclose_row& row : latex_enclose_table()) {
      const std::string_view opening = row.opening;
      if (row.code != 19 && opening.rfind("\\begin{", 0) != 0) continue;
      texts_.push_back(opening);
      steps_.push_back(1);
      texts_.emplace_back(row.closing);
      steps_.push_back(-1);
    }
    for (const std::string_view t : texts_) {
      if (t.size() > 1) second_bytes_[static_cast<unsigned char>(t[1])] = true;
    }
    return texts_;
  }

  std::vector<std::string_view> texts_;
  std::vector<int> steps_;
  std::array<bool, 256> second_bytes_{};
  text_prefix_index index_;
};

// Whether groups, fences and environments nest deeper than `limit`, found in
// one pass: the reader would refuse such a text only after reading `limit`
// levels of it, each level going over (and copying) all it holds.
bool nests_deeper_than(const std::string& text, int limit) {
  const nesting_pairs& pairs = nesting_pairs::get();
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    int step = 0;
    const char c = text[i];
    if (c == '\\') {
      size_t length = 0;
      step = pairs.step_at(text, i, length);
      if (step != 0) i += length - 1;
    } else if ((c == '{' || c == '}') && brace_counts(text, 0, i)) {
      step = c == '{' ? 1 : -1;
    }
    if (step > 0 && ++depth > limit) return true;
    if (step < 0 && depth > 0) --depth;
  }
  return false;
}

// Takes the comments out of a candidate, each line end a blank as in TeX
// ("\\cdot" at the end of a line does not run into the next line's first
// letters). A comment takes its line end with it.
void strip_comments(std::string& math) {
  // Most candidates are one line without a comment: nothing to strip.
  if (math.find('%') == std::string::npos && math.find('\n') == std::string::npos &&
      math.find('\r') == std::string::npos) {
    return;
  }
  const std::string text = std::move(math);
  std::string& out = math;
  out.clear();
  out.reserve(text.size());
  auto line_end_length = [&text](size_t i) -> size_t {
    if (text[i] == '\r') return i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
    return text[i] == '\n' ? 1 : 0;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (size_t length = line_end_length(i); length > 0) {
      out += ' ';
      i += length - 1;
      continue;
    }
    if (c == '%' && (i == 0 || text[i - 1] != '\\')) {
      while (i + 1 < text.size() && text[i + 1] != '\r' && text[i + 1] != '\n') ++i;
      if (i + 1 < text.size()) i += line_end_length(i + 1);
      continue;
    }
    out += c;
  }
}

// The words whose blanks before a brace the join takes out.
constexpr std::string_view k_environment_words[] = {"begin", "end"};

// Whether some "\\begin" or "\\end" has a blank after it: the join leaves
// every other text as it is (most texts, without a copy).
bool has_blank_after_environment_word(const std::string& text) {
  for (size_t i = text.find('\\'); i != std::string::npos; i = text.find('\\', i + 1)) {
    for (const std::string_view word : k_environment_words) {
      const size_t after = i + 1 + word.size();
      if (after < text.size() && text.compare(i + 1, word.size(), word) == 0 &&
          (text[after] == ' ' || text[after] == '\t')) {
        return true;
      }
    }
  }
  return false;
}

// "\\begin {name}" and "\\end {name}" as "\\begin{name}" and "\\end{name}":
// TeX takes blanks before the name's brace, the tables know the environments
// without them.
std::string environment_names_joined(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  size_t backslashes = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    out += c;
    const bool command = c == '\\' && backslashes % 2 == 0;
    backslashes = c == '\\' ? backslashes + 1 : 0;
    if (!command) continue;
    for (const std::string_view word : k_environment_words) {
      if (text.compare(i + 1, word.size(), word) != 0) continue;
      size_t brace = i + 1 + word.size();
      while (brace < text.size() && (text[brace] == ' ' || text[brace] == '\t')) ++brace;
      if (brace == i + 1 + word.size() || brace >= text.size() || text[brace] != '{') continue;
      out += word;
      i = brace - 1;
      backslashes = 0;
      break;
    }
  }
  return out;
}

// TeX's thin space (three eighteenths of an em) as the target's space: the
// same for every read of a target, so the last target's is kept.
int32_t thin_space_kind(int platform, int version) {
  struct kept_kind {
    bool known = false;
    int platform = 0;
    int version = 0;
    int32_t kind = -1;
  };
  thread_local kept_kind last;
  if (!last.known || last.platform != platform || last.version != version) {
    last = {true, platform, version, find_space_by_width("0.1667", "em", platform, version)};
  }
  return last.kind;
}

// The text after a marker up to its line end; empty when no line end follows.
std::string marked_line(const std::string& text, const std::string& marker) {
  size_t at = text.find(marker);
  if (at == std::string::npos) return {};
  size_t begin = at + marker.size();
  size_t end = text.find("\r\n", begin);
  if (end == std::string::npos) end = text.find('\r', begin);
  if (end == std::string::npos) end = text.find('\n', begin);
  return end == std::string::npos ? std::string() : text.substr(begin, end - begin);
}

// The content of a piece that is one closed brace group and nothing else
// ("{a+b}"), as the tokenizer cuts that group; false for any other piece.
bool one_group(const std::string& text, std::string& content) {
  size_t position = 0;
  skip_blanks(text, position);
  size_t end = text.size();
  while (end > position && is_blank_or_control(text[end - 1])) --end;
  if (end - position < 2 || text[position] != '{' || text[end - 1] != '}') return false;
  std::string inner = CMlLatex::GetBracketGroup(2, text, position);
  if (position != end) return false;
  content = std::move(inner);
  return true;
}

// Whether the control word at the position is a style switch: the commands
// the tokenizer gives the rest of their piece (code 47), of which
// ReadStylePrefix reads every one it knows.
bool style_switch_at(const std::string& text, size_t position) {
  static const text_prefix_index k_switches = [] {
    std::vector<std::string_view> names;
    for (const latex_command_row& row : latex_command_table()) names.emplace_back(row.code == 47 ? row.name : "");
    return text_prefix_index(names);
  }();
  size_t end = position + 1;
  while (end < text.size() && is_ascii_letter(text[end])) ++end;
  return k_switches.find(std::string_view(text).substr(position, end - position)) != text_prefix_index::npos;
}

}  // namespace

CMlLatex::CMlLatex(const ImportSettings& settings) : foreign_reader(settings) {}

CMlLatex::~CMlLatex() = default;

// The run of backslashes that stands just before `i`.
static size_t backslashes_before(const std::string& text, size_t i) {
  size_t run = 0;
  while (run < i && text[i - 1 - run] == '\\') ++run;
  return run;
}

// Whether the character at `i` is escaped: an odd run of backslashes stands
// before it ("\\$" is a dollar sign, "\\\\[" a line break and a bracket).
static bool escaped_at(const std::string& text, size_t i) { return backslashes_before(text, i) % 2 == 1; }

// The delimiter pair that opens at `i`, or none: the first row whose opening
// stands there ("$$" before "$").
static const latex_delimiter_row* opening_at(const std::string& text, size_t i) {
  for (const latex_delimiter_row& row : latex_delimiter_table()) {
    if (text.compare(i, std::char_traits<char>::length(row.opening), row.opening) == 0) return &row;
  }
  return nullptr;
}

// Segment after segment in one pass: `visit` gets the segment number, the
// candidate's start and end and the row, and returns true to stop. Math
// opens only outside braces and where its delimiter is not escaped: the "$"
// of "\\text{if $x$}" or "\\tag{$*$}" is math inside the text of a formula,
// and "\\$" a dollar sign. Paste, open and the count of a file's equations
// all find their math here.
enum class scan_end {
  visited,     // the visit stopped the scan, or n segments were found
  no_opening,  // no further segment opens
  unclosed,    // a segment opens and never closes
};

// `unclosed_at`, when given, is set to where a segment that never closes opens.
template <class Visit>
static scan_end scan_math_segments(const std::string& text, int n, Visit visit, size_t* unclosed_at = nullptr) {
  size_t start = 0;
  for (int segment = 1; segment <= n; ++segment) {
    size_t opening = std::string::npos;
    const latex_delimiter_row* row = nullptr;
    long depth = 0;
    // The backslashes before the character, counted as the scan moves on
    // (a long run of them is not walked again at each one).
    size_t run = backslashes_before(text, start);
    for (size_t i = start; i < text.size() && row == nullptr; ++i) {
      const char c = text[i];
      const bool escaped = run % 2 == 1;
      run = c == '\\' ? run + 1 : 0;
      if ((c == '{' || c == '}') && brace_counts(text, start, i)) {
        depth += c == '{' ? 1 : depth > 0 ? -1 : 0;
        continue;
      }
      if (depth != 0 || (c != '$' && c != '\\' && c != '<') || escaped) continue;
      row = opening_at(text, i);
      if (row != nullptr) opening = i;
    }
    if (row == nullptr) return scan_end::no_opening;
    const size_t begin = opening + std::string(row->opening).size();
    const std::string closing = row->closing;
    // Braces are counted as the closing moves on, never from the start again.
    long opened = 0, closed = 0;
    size_t counted = begin;
    size_t close = text.find(closing, begin);
    for (;;) {
      if (close == std::string::npos) {
        if (unclosed_at != nullptr) *unclosed_at = opening;
        return scan_end::unclosed;
      }
      if (escaped_at(text, close)) {
        close = text.find(closing, close + 1);
        continue;
      }
      for (; counted < close; ++counted) {
        if (text[counted] == '{' && brace_counts(text, begin, counted)) ++opened;
        if (text[counted] == '}' && brace_counts(text, begin, counted)) ++closed;
      }
      if (opened == closed) break;
      close = text.find(closing, close + 1);
    }
    if (visit(segment, begin, close, *row)) return scan_end::visited;
    start = close + closing.size();
  }
  return scan_end::visited;
}

// Bytes no text holds: NUL and the control characters other than blanks and
// line and page ends. A file of them is damaged, or no TeX at all.
static bool holds_no_text_bytes(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 && b != '\t' && b != '\n' && b != '\v' && b != '\f' && b != '\r';
  });
}

// Whether the text is whole TeX, and where its n-th math segment stands (no
// row when it has none): a read asks for both, and one pass answers both.
struct whole_text_scan {
  bool whole = false;
  const latex_delimiter_row* row = nullptr;
  size_t begin = 0;
  size_t end = 0;
};

static whole_text_scan scan_whole_text(const std::string& text, int n) {
  whole_text_scan scan;
  if (holds_no_text_bytes(text)) return scan;
  // A segment that opens and never closes is a text cut short or damaged:
  // reading the segments before it would pass off part of it as the whole.
  auto keep_segment_n = [&](int segment, size_t begin, size_t end, const latex_delimiter_row& row) {
    if (segment == n) {
      scan.row = &row;
      scan.begin = begin;
      scan.end = end;
    }
    return false;
  };
  scan.whole = scan_math_segments(text, INT32_MAX, keep_segment_n) != scan_end::unclosed;
  return scan;
}

bool CMlLatex::IsWholeText(const std::string& text, const char* location) {
  if (!scan_whole_text(text, 0).whole) {
    report_error(8, location);
    return false;
  }
  return true;
}

bool CMlLatex::FindMath(const std::string& text, std::string& math, int& kind, int n, uint8_t strip,
                        uint8_t count_only) {
  if (n <= 0) {
    report_error(10, "CMlLatex::FindMath");
    return false;
  }
  bool found = false;
  const scan_end end =
      scan_math_segments(text, n, [&](int segment, size_t begin, size_t end, const latex_delimiter_row& row) {
        if (segment < n) return false;
        if (count_only == 0) {
          math.assign(text, begin, end - begin);
          if (strip == 1) strip_comments(math);
          kind = row.kind;
        }
        return found = true;
      });
  if (found) return true;
  report_error(end == scan_end::unclosed ? 8 : 10, "CMlLatex::FindMath");
  return false;
}

bool CMlLatex::ReadLatex(const std::string& text, uint8_t& flag, std::string& tex) {
  flag = 0;
  try {
    if (!StartRead("CMlLatex::ReadLatex")) return false;
    const int index = Settings().MathIndex;
    const whole_text_scan scan = scan_whole_text(text, index);
    if (!scan.whole) {
      report_error(8, "CMlLatex::ReadLatex");
      return false;
    }
    std::string math;
    if (scan.row != nullptr) {
      // As FindMath gives it.
      math = text.substr(scan.begin, scan.end - scan.begin);
      strip_comments(math);
      math_kind_ = scan.row->kind;
    } else {
      // What FindMath reports of a whole text without the segment.
      report_error(10, "CMlLatex::FindMath");
      if (index != 1 || !FindMath("$" + text + "$", math, math_kind_, index, 1, 0)) return false;
      // LaTeX without delimiters is a formula of its own, as an equation is:
      // display style (sums take their limits below and above).
      math_kind_ = 1;
    }
    if (math_kind_ == 0) {
      tex = "$$" + math + "$$";
      flag = 1;
      return true;
    }
    CMlAttribute attribute = StyleAttribute(2);
    attribute.style = 0;
    GetRoot()->SetAttribute(attribute);
    depth_ = 0;
    reading_ = nullptr;
    fraction_depth_ = 0;
    script_depth_ = 0;
    cell_depth_ = 0;
    script_style_of_.reset();
    script_rows_.clear();
    spacing_left_ = k_most_spacing;
    has_phantom_ = false;
    if (has_blank_after_environment_word(math)) math = environment_names_joined(math);
    if (nests_deeper_than(math, k_max_tree_depth)) {
      report_refusal(input_refusal::too_deep, "CMlLatex::ReadLatex");
      return false;
    }
    const latex_part_count parts;
    if (!ReadElements(math, attribute, GetRoot(), 2, 0, 1)) return false;
    if (!WithinDepthLimit("CMlLatex::ReadLatex")) return false;
    space_atoms_as_tex(*GetRoot(), thin_space_kind(Platform(), Version()), script_rows_);
    script_rows_.clear();
    int32_t white = GetPreference()->FindOrAddColor(0xFFFFFF, 1, Platform());
    // Only a phantom's content takes the colour: without one the walk over
    // the whole tree (cold on a long row) would change nothing.
    if (has_phantom_) GetRoot()->PropagateColor(0xFFFFFF, white, 0);
    FinishTree(false);
    return true;
  } catch (const std::bad_alloc&) {
    report_error(1, "CMlLatex::ReadLatex");
    return false;
  }
}

bool CMlLatex::OutputVqf(std::string& out) {
  try {
    if (JoinVqf(out, false)) return true;
    // A read the reader left empty by leaving out all it held ("$\Big\\$") is
    // refused as empty, with what went, as the MathML reader refuses it. An
    // empty read (blanks only, or math for the TeX importer) is an empty equation.
    if (!joined_losses(conversion_losses(), conversion_loss::kind::ignored).empty()) {
      report_error(k_error_empty_equation, "CMlLatex::OutputVqf");
      return false;
    }
    return JoinVqf(out, true);
  } catch (const std::bad_alloc&) {
    report_error(1, "CMlLatex::OutputVqf");
    return false;
  }
}

bool CMlLatex::GetVqfData(const std::string& text, std::string& translator, std::string& native_data,
                          std::string& tex, uint8_t& flag, std::string& wrapped) {
  translator.clear();
  native_data.clear();
  tex.clear();
  if (!IsWholeText(text, "CMlLatex::GetVqfData")) return false;
  std::string math;
  int index = Settings().MathIndex;
  if (!FindMath(text, math, math_kind_, index, 0, 0) && !FindMath("$" + text + "$", math, math_kind_, index, 0, 0)) {
    return false;
  }
  if (math_kind_ != 0) {
    translator = marked_line(math, "%Translator ");
    native_data = marked_line(math, "%Velmorant ");
    tex = marked_line(math, "%TeX ");
    flag = 0;
  } else {
    wrapped = "$$" + math + "$$";
    flag = 1;
  }
  return true;
}

// Whether the text holds more than blanks between `from` and `to`.
static bool holds_words(const std::string& text, size_t from, size_t to) {
  return std::any_of(text.begin() + static_cast<std::ptrdiff_t>(from), text.begin() + static_cast<std::ptrdiff_t>(to),
                     [](char c) { return !is_blank_or_control(c); });
}

// Whether the "$" at `at` that never closes is a dollar sign of the words
// ("I paid $5 for it."), not math cut short: one "$", then a digit, a blank
// or the end, and no markup of TeX after it. "$\frac{a}{" and "$y+" stay
// damaged math.
static bool is_dollar_sign_of_words(const std::string& text, size_t at) {
  if (text.compare(at, 2, "$$") == 0 || text[at] != '$') return false;
  if (at + 1 < text.size() && !is_ascii_digit(text[at + 1]) && !is_blank_or_control(text[at + 1])) return false;
  return text.find_first_of("$\\{}^_", at + 1) == std::string::npos;
}

// The words of a text with math from `from` to `to`, each "%" in them a
// percent sign: the segments were found with the words taken as they stand,
// and a comment would take words and math after it with it.
static void append_words(std::string& body, const std::string& text, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i) {
    if (text[i] == '%' && !escaped_at(text, i)) body += '\\';
    body += text[i];
  }
}

bool CMlLatex::TextWithMath(const std::string& text, std::string& out) {
  std::string body;
  size_t after_last = 0;
  size_t first_opening = std::string::npos;
  int found = 0;
  size_t unclosed = std::string::npos;
  const scan_end scanned = scan_math_segments(
      text, 0xFFFF,
      [&](int segment, size_t begin, size_t close, const latex_delimiter_row& row) {
        const size_t opening = begin - std::char_traits<char>::length(row.opening);
        if (segment == 1) first_opening = opening;
        append_words(body, text, after_last, opening);
        // Each segment inline, whatever its delimiters: math in a text.
        body += '$';
        body.append(text, begin, close - begin);
        body += '$';
        after_last = close + std::char_traits<char>::length(row.closing);
        found = segment;
        return false;
      },
      &unclosed);
  if (scanned == scan_end::unclosed) {
    if (!is_dollar_sign_of_words(text, unclosed)) return false;
    append_words(body, text, after_last, unclosed);
    body += "\\$";
    after_last = unclosed + 1;
  } else if (found == 0 || (found == 1 && !holds_words(text, 0, first_opening) &&
                            !holds_words(text, after_last, text.size()))) {
    // No math, or one formula and nothing around it: the reader's as it stands.
    return false;
  }
  append_words(body, text, after_last, text.size());
  out = "\\text{" + body + "}";
  return true;
}

bool CMlLatex::CountMath(const std::string& text, uint16_t& count, uint8_t retry) {
  int found = 0;
  scan_math_segments(text, 0xFFFF, [&](int segment, size_t, size_t, const latex_delimiter_row&) {
    found = segment;
    return false;
  });
  // The segments counted stand even in a damaged text: they say it is TeX.
  bool whole = IsWholeText(text, "CMlLatex::FindMath");
  if (whole && found == 0 && retry == 1) {
    // A text without delimiters is one formula, unless it is no formula at all
    // (braces without their pair); a text of blanks holds no math.
    std::string math;
    int kind = 0;
    if (FindMath("$" + text + "$", math, kind, 1, 1, 1)) {
      found = 1;
    } else if (text.find_first_not_of(" \t\r\n") != std::string::npos) {
      whole = false;
    }
  }
  if (!whole) report_error(8, "CMlLatex::FindMath");
  count = static_cast<uint16_t>(found);
  return whole;
}

bool CMlLatex::ReadStylePrefix(const std::string& text, size_t& position, CMlAttribute& attribute, int& kind) {
  kind = math_kind_;
  // Every style switch is a control word: most pieces begin with none.
  if (position >= text.size() || text[position] != '\\' || !style_switch_at(text, position)) return false;
  // A command is a whole control word: "\\slash" does not begin with "\\sl".
  auto stands = [&text, position](std::string_view command) {
    size_t after = position + command.size();
    return text.compare(position, command.size(), command) == 0 &&
           (after >= text.size() || !is_ascii_letter(text[after]));
  };
  double points = 0;
  size_t length = 0;
  auto add_bits = [&](int32_t bits) { attribute.style = (attribute.style == -1 ? 0 : attribute.style) | bits; };
  if (int size_length = GetPreference()->MatchLatexSize(text, position, points); size_length > 0) {
    attribute.size = points;
    length = static_cast<size_t>(size_length);
  } else if (stands("\\displaystyle")) {
    // Display style sets limits below and above; it does not enlarge the
    // text (an enlarged size would be written into every script too).
    kind = 1;
    length = 13;
  } else if (stands("\\textstyle")) {
    // Text style puts limits at the side, also in a displayed equation.
    kind = 2;
    length = 10;
  } else if (stands("\\scriptstyle")) {
    attribute.size *= 0.7;
    length = 12;
  } else if (stands("\\scriptscriptstyle")) {
    attribute.size *= 0.5;
    length = 18;
  } else if (stands("\\boldmath")) {
    add_bits(6);
    length = 9;
  } else if (stands("\\bf")) {
    add_bits(2);
    attribute.style &= ~4;
    length = 3;
  } else if (stands("\\it")) {
    add_bits(4);
    length = 3;
  } else if (stands("\\rm")) {
    attribute.style = 1;
    length = 3;
  } else if (stands("\\sl") || stands("\\em")) {
    // Slanted and emphasised text: italic.
    add_bits(4);
    length = 3;
  } else {
    // The old alphabet switches, where the target has the alphabets.
    static const struct {
      const char* name;
      int32_t variant;
    } k_alphabets[] = {{"\\cal", 34}, {"\\sf", 36}, {"\\tt", 37}};
    for (const auto& row : k_alphabets) {
      if (!stands(row.name)) continue;
      length = std::char_traits<char>::length(row.name);
      if (HasAlphabets()) {
        attribute.style = 1;
        attribute.variant = row.variant;
      } else {
        report_warning(row.name, "The Command was ignored");
      }
      break;
    }
  }
  if (length == 0) return false;
  position += length;
  skip_blanks(text, position);
  attribute.mode = 1;
  return true;
}

bool CMlLatex::ReadElements(const std::string& text, const CMlAttribute& attribute, CMlTemplate* parent, int level,
                            uint8_t reset_nudge, uint8_t top) {
  // Groups nest as deep as the text asks; the stack does not.
  if (depth_ >= k_max_tree_depth) {
    report_refusal(input_refusal::too_deep, "CMlLatex::ReadElements");
    return false;
  }
  struct scope {
    int& depth;
    int& kind;
    int saved;
    scope(int& d, int& k) : depth(d), kind(k), saved(k) { ++depth; }
    ~scope() {
      --depth;
      kind = saved;
    }
  } guard(depth_, math_kind_);

  size_t position = 0;
  skip_blanks(text, position);
  CMlAttribute local = attribute;
  if (reset_nudge == 1) local.nudge_x = local.nudge_y = 0;
  int kind = math_kind_;
  // What is read: the piece, or what follows its style switch (the style
  // holds for the rest of the piece, a group after it included).
  std::string cut;
  const std::string* rest = &text;
  if (ReadStylePrefix(text, position, local, kind)) {
    cut = text.substr(position);
    rest = &cut;
  }
  math_kind_ = kind;
  if (rest->find("\\\\") != std::string::npos || rest->find("\\newline") != std::string::npos) {
    // Line breaks outside an environment: the lines of a pile.
    std::vector<std::string> rows = SplitRows(*rest, 0);
    if (rows.size() > 1) return ReadLines(*rest, rows, local, parent, level, top);
    cut = rows.empty() ? std::string() : rows.front();
    rest = &cut;
  }
  // A command's argument that is itself a command with arguments was cut by
  // the tokenizer already: cutting it again at every level of a chain
  // ("\\sqrt\\sqrt ... x") would read the rest of the chain once per level.
  const LatexCommand* parsed = rest == &text || *rest == text ? ParsedArgument(text) : nullptr;
  // A piece that is one group (a fraction's "{a+b}") is its content read one
  // level down, as the group's token would read it: without cutting the piece
  // into that one token first.
  if (std::string content; parsed == nullptr && one_group(*rest, content)) {
    if (CMlError::GetInstance().IsLimit()) return false;
    local.nudge_x = 0;
    arguments_left_out_ = false;
    if (!ReadElements(content, local, parent, level, 0, top)) return false;
    arguments_left_out_ = false;
    return true;
  }
  latex_tokens tokens = parsed != nullptr ? latex_tokens{*parsed} : Tokenize(*rest);
  if (CMlError::GetInstance().IsLimit()) return false;
  if (!rest->empty() && tokens.empty()) return true;

  int kern = 0;
  uint8_t operator_flag = 0;
  const int count = static_cast<int>(tokens.size());
  auto is_script = [](const LatexCommand& c) { return c.code == 10 || c.code == 11; };
  // The scripts from `at` on (one, or a subscript and a superscript in either
  // order) into `sub` and `sup`; returns the index after them.
  auto scripts_at = [&](size_t at, const LatexCommand*& sub, const LatexCommand*& sup) {
    size_t next = at;
    (tokens[next].code == 10 ? sub : sup) = &tokens[next];
    ++next;
    if (next < tokens.size() && is_script(tokens[next]) && tokens[next].code != tokens[at].code) {
      (tokens[next].code == 10 ? sub : sup) = &tokens[next];
      ++next;
    }
    return next;
  };
  // The primes that follow an element ("f''"): as many as TeX reads there.
  auto primes_at = [&](size_t at) {
    size_t n = 0;
    while (at + n < tokens.size() && tokens[at + n].code == 24 && tokens[at + n].name == "'") ++n;
    return n;
  };
  // The operand that starts at `at`: the token with its own scripts or primes.
  auto operand_at = [&](size_t from) {
    LatexOperand operand;
    // Spacing between an operator and its operand ("\\int_0^1 \\! f") is
    // what the operator's template sets itself.
    size_t at = from;
    while (at + 1 < tokens.size() && (tokens[at].code == 16 || tokens[at].code == 17)) ++at;
    if (at >= tokens.size()) return operand;
    operand.element = &tokens[at];
    size_t end = at + 1;
    if (const size_t primes = primes_at(end); primes > 0 && !is_script(tokens[at])) {
      operand.primes = static_cast<int32_t>(std::min<size_t>(primes, 3));
      end += static_cast<size_t>(operand.primes);
    } else if (!is_script(tokens[at]) && end < tokens.size() && is_script(tokens[end])) {
      end = scripts_at(end, operand.subscript, operand.superscript);
    }
    operand.tokens = end - from;
    return operand;
  };
  for (size_t i = 0; i < tokens.size();) {
    local.nudge_x = kern;
    kern = 0;
    const bool is_prime = tokens[i].code == 24 && tokens[i].name == "'";
    if (const size_t primes = primes_at(i + 1); primes > 0 && !is_script(tokens[i]) && !is_prime) {
      // Up to three primes are one mark of the element; more follow as marks of their own.
      const size_t taken = std::min<size_t>(primes, 3);
      if (!ReadPrimed(tokens[i], static_cast<int32_t>(taken), local, parent, level)) return false;
      i += 1 + taken;
      continue;
    }
    const LatexCommand* sub = nullptr;
    const LatexCommand* sup = nullptr;
    auto take_scripts = [&](size_t at) { return scripts_at(at, sub, sup); };
    if (is_script(tokens[i])) {
      LatexCommand empty_base;
      empty_base.code = 1;
      i = take_scripts(i);
      if (!ReadScript(empty_base, sub, sup, local, parent, level, operator_flag, nullptr, nullptr)) return false;
      operator_flag = 0;
      continue;
    }
    if (i + 1 < tokens.size() && is_script(tokens[i + 1])) {
      const LatexCommand& base = tokens[i];
      size_t after = take_scripts(i + 1);
      LatexOperand following = operand_at(after);
      bool consumed = false;
      if (!ReadScript(base, sub, sup, local, parent, level, operator_flag,
                      following.element != nullptr ? &following : nullptr, &consumed)) {
        return false;
      }
      operator_flag = 0;
      i = after + (consumed ? following.tokens : 0);
      continue;
    }
    LatexOperand following;
    // A symbol command may take what follows it (a large operator its operand),
    // and so may a lap (the slash of "\\rlap{/}{=}" strikes the sign).
    if (tokens[i].code == 23 || tokens[i].code == 38) following = operand_at(i + 1);
    bool consumed = false;
    arguments_left_out_ = false;
    if (!ReadElement(tokens[i], local, parent, level, top, operator_flag, count, kern,
                     following.element != nullptr ? &following : nullptr, &consumed)) {
      return false;
    }
    if (kern != 0 && local.nudge_x != 0) kern = BoundedLength(static_cast<double>(kern) + local.nudge_x);
    i += 1 + (consumed ? following.tokens : 0);
    if (std::exchange(arguments_left_out_, false)) {
      while (i < tokens.size() && tokens[i].code == 1) ++i;
    }
  }
  return true;
}

const LatexCommand* CMlLatex::ParsedArgument(const std::string& text) const {
  const LatexCommand* kept = kept_argument(reading_, text);
  if (kept == nullptr) return nullptr;
  // The constructs of one node with arguments: the piece of them alone cuts to
  // that one element. A style switch, a colour and a fixed-size delimiter are
  // cut with what follows them, not alone.
  switch (kept->code) {
    case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 28: case 30:
      return kept;
    default:
      return nullptr;
  }
}

bool CMlLatex::ReadLines(const std::string& text, const std::vector<std::string>& rows, const CMlAttribute& attribute,
                         CMlTemplate* parent, int level, uint8_t top) {
  // Lines with alignment marks are aligned at them, as the lines of "aligned".
  const bool aligned = std::any_of(rows.begin(), rows.end(), [](const std::string& row) {
    return SplitCells(row, 0).size() > 1;
  });
  if (aligned) {
    LatexCommand lines;
    lines.code = 48;
    lines.name = "\\begin{aligned}";
    lines.arguments = {text};
    return ReadAligned(lines, attribute, parent, level, top);
  }
  return ReadRows(rows, "c", 0, 1, attribute, parent, level, top, false);
}

bool CMlLatex::ReadOneElement(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                              int level, uint8_t operator_flag) {
  uint8_t top = 0;
  int kern = 0;
  return ReadElement(command, attribute, parent, level, top, operator_flag, 1, kern, nullptr, nullptr);
}

bool CMlLatex::ReadOperand(const LatexOperand& operand, const CMlAttribute& attribute, CMlTemplate* box, int level) {
  if (operand.primes > 0) return ReadPrimed(*operand.element, operand.primes, attribute, box, level);
  if (operand.subscript == nullptr && operand.superscript == nullptr) {
    return ReadOneElement(*operand.element, attribute, box, level);
  }
  return ReadScript(*operand.element, operand.subscript, operand.superscript, attribute, box, level, 0, nullptr,
                    nullptr);
}
