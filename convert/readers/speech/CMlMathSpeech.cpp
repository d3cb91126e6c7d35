/*
 * Turns a formula spelled out in words into a tree of nodes. ReadMathSpeech resets the state,
 * checks and normalises the text and hands it to ReadTop, which gives each line to ReadLine.
 * ReadItem takes one token and passes it to the reader of its kind; ReadPart calls ReadItem again
 * for nested content up to a closing word. They advance one shared position, so the next reader
 * begins where the last one stopped. The counters depth_ and parts_ and the cache heights_ belong
 * to a single read.
 */
#include "convert/readers/speech/CMlMathSpeech.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "convert/readers/common/text_scanning.h"
#include "convert/tree/nodes/CMlBox.h"
#include "convert/tree/nodes/CMlCharacter.h"
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/nodes/CMlMultiLine.h"
#include "convert/tree/report/conversion_report.h"
#include "core/base/node_budget.h"

namespace {

constexpr const char* k_newline = "newline";

// The lines of a text: "newline" separates them wherever it stands. The
// character before it (normally a blank) is not part of the line.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  const size_t length = std::strlen(k_newline);
  size_t start = 0;
  for (size_t at = text.find(k_newline); at != std::string::npos; at = text.find(k_newline, start)) {
    // In "a b newline c" the word is found at 4, so the line is characters 0 to 2 and the rest
    // starts at 11. A separator at the very start adds no line; two with one blank between them
    // give an empty line.
    if (at > start) lines.push_back(text.substr(start, at - 1 - start));
    start = at + length;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// What a pasted speech text may hold: letters, digits, blanks, line ends and
// the punctuation of sentences.
bool is_speech_character(char c) {
  return is_ascii_letter(c) || is_ascii_digit(c) || c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == ',' ||
         c == '.' || c == '?';
}

// Holds the counter up for as long as a phrase is being read; the destructor brings it down on
// every return and on an exception.
struct nesting_scope {
  int& depth;
  explicit nesting_scope(int& d) : depth(d) { ++depth; }
  ~nesting_scope() { --depth; }
};

}  // namespace

CMlMathSpeech::CMlMathSpeech(const ImportSettings& settings) : foreign_reader(settings) {}

CMlMathSpeech::~CMlMathSpeech() = default;

bool CMlMathSpeech::ReadMathSpeech(const std::string& text) {
  try {
    // The cache is keyed by node address, and a new tree may put another node at an old address.
    heights_.clear();
    depth_ = 0;
    parts_ = 1;  // the root box
    if (!StartRead("CMlMathSpeech::ReadMathSpeech")) return false;
    CMlAttribute root = StyleAttribute(2);
    root.mode = 1;
    GetRoot()->SetAttribute(root);
    CMlAttribute line = StyleAttribute(2);
    line.mode = 0;
    // -1 means that nothing was asked for, so GetCharacterAttribute picks the style from the
    // character itself.
    line.style = -1;
    line.variant = -1;

    // Multi-word names may be joined with dashes. A pasted text that holds
    // other characters is refused before it is copied.
    const auto speech_or_dash = [](char c) { return c == '-' || is_speech_character(c); };
    if (Settings().UncheckedText == 0 && !std::all_of(text.begin(), text.end(), speech_or_dash)) {
      report_error(18, "CMlMathSpeech::ReadTop");
      return false;
    }
    std::string words = text;
    std::replace(words.begin(), words.end(), '-', ' ');
    // Line ends and tabs (a file's last line end, say) end words as blanks do.
    std::replace_if(words.begin(), words.end(), is_blank_or_control, ' ');
    if (!ReadTop(words, line)) return false;
    if (!WithinDepthLimit("CMlMathSpeech::ReadMathSpeech")) return false;
    FinishTree();
    return true;
  } catch (const std::bad_alloc&) {
    report_error(1, "CMlMathSpeech::ReadMathSpeech");
    return false;
  }
}

bool CMlMathSpeech::OutputVqf(std::string& out) {
  try {
    // Words that built nothing ("bold", "prime" alone) are no equation.
    if (JoinVqf(out)) return true;
    report_error(18, "CMlMathSpeech::OutputVqf");
    return false;
  } catch (const std::bad_alloc&) {
    report_error(1, "CMlMathSpeech::OutputVqf");
    return false;
  }
}

bool CMlMathSpeech::ReadTop(const std::string& text, const CMlAttribute& attribute) {
  const std::vector<std::string> lines = split_lines(text);
  if (lines.empty()) {
    report_error(18, "CMlMathSpeech::ReadTop");
    return false;
  }
  if (lines.size() == 1) return ReadLine(lines.front(), attribute, GetRoot());
  // The stack is created with its full number of lines, so that GetLine has a box for each index
  // below. A single line skips this and goes straight into the root.
  auto* stack = GetRoot()->AddChild(new CMlMultiLine(0, 0, static_cast<int32_t>(lines.size())));
  for (size_t i = 0; i < lines.size(); ++i) {
    auto* box = static_cast<CMlTemplate*>(stack->GetLine(static_cast<int32_t>(i)));
    if (!ReadLine(lines[i], attribute, box)) return false;
  }
  return true;
}

bool CMlMathSpeech::ReadLine(const std::string& line, const CMlAttribute& attribute, CMlTemplate* parent) {
  // A phrase that fails fails the read, also when it is the last one.
  size_t position = 0;
  // Each ReadItem must move position forward or fail, or this loop would not end.
  while (position < line.size()) {
    if (!ReadItem(line, position, attribute, parent)) return false;
  }
  return true;
}

bool CMlMathSpeech::ReadItem(const std::string& text, size_t& position, const CMlAttribute& attribute,
                             CMlTemplate* parent) {
  // Phrases nest as deep as the text asks; the stack does not.
  if (depth_ >= k_max_nesting) {
    report_refusal(input_refusal::too_deep, "CMlMathSpeech::ReadItem");
    return false;
  }
  nesting_scope guard(depth_);

  skip_blanks(text, position);
  SpeechToken token;
  token.attribute = attribute;
  if (!GetNextToken(text, position, token)) return true;
  switch (token.kind) {
    case speech_open: return ReadFence(text, position, token, attribute, parent);
    case speech_fraction:
    case speech_vertical_division: return ReadFraction(text, position, token, attribute, parent);
    case speech_squareroot:
    case speech_root_index:
    case speech_cuberoot:
    case speech_quadroot: return ReadRoot(text, position, token, attribute, parent);
    case speech_super:
    case speech_sub: return ReadSubSpuer(text, position, token, attribute, parent);
    case speech_over:
    case speech_under: return ReadUnderOver(text, position, token, attribute, parent);
    case speech_table: return ReadTable(text, position, token, attribute, parent);
    case speech_crossout: return ReadThrough(text, position, token, attribute, parent);
    case speech_superscript:
    case speech_subscript:
    case speech_overscript:
    case speech_underscript:
    case speech_subsuperscript:
    case speech_underoverscript: return ReadScript(text, position, token, attribute, parent);
    case speech_modifier: return ReadModifier(token, attribute, parent);
    case speech_integral:
    case speech_double_integral:
    case speech_triple_integral: return ReadIntegral(text, position, token, attribute, parent);
    case speech_sum:
    case speech_product:
    case speech_coproduct:
    case speech_intersection:
    case speech_union: return ReadSum(text, position, token, attribute, parent);
    case speech_space: return ReadSpace(parent);
    case speech_slash: return ReadSlash(text, position, token, attribute, parent);
    case speech_symbol: return ReadSymbol(token, token.attribute, parent);
    default: return ReadCharacter(token, token.attribute, parent);
  }
}

// Reads items into box until one of the words or the end of the text. With the words "over" and
// "end", a stop at "end" sets ended_by to 1 and moves position past the word. Running out of text
// succeeds with -1, so the caller must decide whether a closing word was required.
bool CMlMathSpeech::ReadPart(const std::string& text, size_t& position, const CMlAttribute& attribute,
                             CMlTemplate* box, std::initializer_list<const char*> words, int& ended_by) {
  ended_by = -1;
  for (;;) {
    skip_blanks(text, position);
    if (position >= text.size()) return true;
    int index = 0;
    for (const char* word : words) {
      if (starts_at(text, position, word)) {
        position += std::strlen(word);
        ended_by = index;
        return true;
      }
      ++index;
    }
    if (!ReadItem(text, position, attribute, box)) return false;
  }
}

// Moves the item read last from parent into box. With nothing there the box stays empty and the
// call succeeds. The height is tested before the move, so a refusal leaves the tree as it was.
bool CMlMathSpeech::TakeLastChild(CMlTemplate* parent, CMlTemplate* box, const char* location) {
  const int count = parent->GetChildCount();
  if (count == 0) return true;
  // The child goes one node and one box deeper; a text that wraps the same
  // item again and again would otherwise nest without end.
  if (Height(parent->GetChild(count - 1)) + 2 > k_max_tree_depth) {
    report_refusal(input_refusal::too_deep, location);
    return false;
  }
  box->AddChild(parent->RemoveLastChild());
  return true;
}

// A leaf counts 0 and a composite one more than its deepest child: an empty box is 1, a box
// holding that box 2. A cached height is not updated when children are added later, so ask only
// for finished subtrees.
int CMlMathSpeech::Height(const CMlBase* node) {
  const auto* composite = dynamic_cast<const CMlTemplate*>(node);
  if (composite == nullptr) return 0;
  auto known = heights_.find(node);
  if (known != heights_.end()) return known->second;
  int deepest = 0;
  for (int i = 0; i < composite->GetChildCount(); ++i) deepest = std::max(deepest, Height(composite->GetChild(i)));
  heights_[node] = deepest + 1;
  return deepest + 1;
}

// The pointers are copied first because ClearChildren empties the list being walked. Order is
// kept, and the nodes go behind those the target already holds.
void CMlMathSpeech::MoveChildren(CMlTemplate* from, CMlTemplate* to) {
  std::vector<CMlBase*> moved;
  for (int i = 0; i < from->GetChildCount(); ++i) moved.push_back(from->GetChild(i));
  from->ClearChildren();
  for (CMlBase* node : moved) to->AddChild(node);
}

bool CMlMathSpeech::ReadSymbol(const SpeechToken& token, const CMlAttribute& attribute, CMlTemplate* parent) {
  return CreateSymbol(token.symbol, 0, attribute, parent);
}

bool CMlMathSpeech::ReadCharacter(const SpeechToken& token, const CMlAttribute& attribute, CMlTemplate* parent) {
  return CreateCharacter(token.text, attribute, parent);
}

// Called before a node is allocated, so the throw leaves nothing half made. The count starts at 1
// for the root: a budget of N allows N - 1 further parts.
void CMlMathSpeech::CountPart() {
  if (++parts_ > k_node_budget) throw node_budget_spent();
}

bool CMlMathSpeech::CreateCharacter(const std::string& text, const CMlAttribute& attribute, CMlTemplate* parent) {
  CountPart();
  parent->AddChild(new CMlCharacter(text, 0, 0))->SetAttribute(GetCharacterAttribute(text, attribute));
  return true;
}

bool CMlMathSpeech::CreateSymbol(int32_t number, int32_t value, const CMlAttribute& attribute,
                                 CMlTemplate* parent) {
  CountPart();
  parent->AddChild(new CMlSymbol(number, value))->SetAttribute(attribute);
  return true;
}

CMlAttribute CMlMathSpeech::GetCharacterAttribute(const std::string& text, const CMlAttribute& attribute) const {
  int style = 0;
  CMlAttribute result;
  if (attribute.mode == 1 && attribute.variant >= 33 && attribute.variant <= 37) {
    result = StyleAttribute(2);
    result.font_index = -1;
    result.style = 0;
    result.variant = attribute.variant;
    style = 2;
  } else {
    const char first = text.empty() ? '\0' : text[0];
    // Only the first character decides: "x1" counts as a letter (2), "12" as digits (6), and empty
    // text or a sign as 0.
    style = is_ascii_letter(first) ? 2 : is_ascii_digit(first) ? 6 : 0;
    result = StyleAttribute(style);
  }
  // An explicit style wins over the one just chosen, but only in mode 1; the line attribute has
  // mode 0 and style -1 and so changes nothing.
  if (attribute.mode == 1 && attribute.style != -1) result.style = attribute.style;
  result.mode = 1;
  // Mode 1 stays only on a style that differs from its class default. A plain "7" is still
  // StyleAttribute(6), so with no nudge it drops back to mode 0.
  if (result.IsSameStyle(StyleAttribute(style)) && result.nudge_x == 0 && result.nudge_y == 0) result.mode = 0;
  return result;
}
