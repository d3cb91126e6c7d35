// What each AsciiMath element becomes: scripts and limits, symbols, large
// operators, fractions, roots, lines, accents, matrices, stacked arrows,
// brackets, spaces, upright words and character runs.
#include "convert/readers/asciimath/CMlAsciiMath.h"
#include "convert/readers/common/kept_arguments.h"
#include "convert/readers/common/text_scanning.h"
#include "convert/tree/nodes/CMlAccent.h"
#include "convert/tree/nodes/CMlCharacter.h"
#include "convert/tree/nodes/CMlFence.h"
#include "convert/tree/nodes/CMlFraction.h"
#include "convert/tree/nodes/CMlIntegral.h"
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/nodes/CMlLongArrow.h"
#include "convert/tree/nodes/CMlMatrix.h"
#include "convert/tree/nodes/CMlMultiScript.h"
#include "convert/tree/nodes/CMlRoot.h"
#include "convert/tree/nodes/CMlScript.h"
#include "convert/tree/nodes/CMlSum.h"
#include "convert/tree/nodes/CMlUnderOver.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/tables/code_point_lookup.h"
#include "convert/tree/tables/symbol_lookup.h"

namespace {

// A missing argument reads as empty text, so a construct short of operands still gets its node,
// with an empty box. The result is a reference: it lives as long as the element does.
const std::string& argument(const AsciiMathElement& element, size_t index) {
  static const std::string k_none;
  return index < element.arguments.size() ? element.arguments[index] : k_none;
}

struct named_code {
  const char* name;
  int32_t code;
};

// clang-format off
constexpr named_code k_accents[] = {{"bar", 2}, {"vec", 3}, {"dot", 8}, {"ddot", 9}, {"dddot", 10}, {"hat", 12}};
// Looked up with the trimmed second argument of a stacked arrow; a name not listed here makes
// ReadLongArrow build a limit instead.
constexpr named_code k_arrows[] = {{"larr", 29}, {"rarr", 30}, {"harr", 31}};
// Several spellings share a code: "langle" and "(:" both give 9. The invisible delimiters "{:" and
// ":}" have no row, since CreateFence handles them before any lookup.
constexpr named_code k_fence_codes[] = {
    {"(", 3}, {")", 4}, {"[", 5}, {"]", 6}, {"{", 7}, {"}", 8}, {"langle", 9}, {"(:", 9}, {"rangle", 10},
    {":)", 10}, {"|", 22}, {"lfloor", 11}, {"|__", 11}, {"rfloor", 12}, {"__|", 12}, {"lceiling", 13},
    {"|~", 13}, {"rceiling", 14}, {"~|", 14}, {"ulcorner", 63}, {"urcorner", 64}, {"llcorner", 65},
    {"lrcorner", 66},
};
// clang-format on

template <size_t N>
int32_t code_of(const named_code (&rows)[N], const std::string& name) {
  for (const named_code& row : rows) {
    if (name == row.name) return row.code;
  }
  return -1;
}

// ASCII only: a byte of a multi-byte character is neither letter nor digit, so
// GetCharacterAttribute gives a run that starts with one style 0.
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool ends_with(const std::string& text, const std::string& suffix) {
  // The text must be strictly longer than the suffix, so erasing a suffix in fold_suffix never
  // leaves an empty font name.
  return text.size() > suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A font-name suffix and its style bits: the bits are cleared when set (the
// font name says it), else the suffix goes from the name.
void fold_suffix(CMlAttribute& a, const std::string& suffix, int32_t bits) {
  if (!ends_with(a.font_name, suffix)) return;
  // A style of -1 has every bit set and would pass the mask test alone; clearing bits 6 would then
  // turn it into -7. With style 6 and "Bold Italic" the style becomes 0 and the name stays; with
  // style 2 the name loses the suffix.
  if (a.style != -1 && (a.style & bits) == bits) {
    a.style &= ~bits;
  } else {
    a.font_name.erase(a.font_name.size() - suffix.size());
  }
}

}  // namespace

int32_t CMlAsciiMath::GetFenceCode(const std::string& delimiter) { return code_of(k_fence_codes, delimiter); }

// Dispatches on the element's kind. Only kind 11 passes on `following` and `consumed`; the other
// kinds leave *consumed untouched, so the caller must set it to false beforehand.
bool CMlAsciiMath::ReadElement(const AsciiMathElement& element, const CMlAttribute& attribute, CMlTemplate* parent,
                               const AsciiMathOperand* following, bool* consumed) {
  // The construct readers read this element's arguments: ParsedArgument finds them here.
  const reading_element_scope<AsciiMathElement> scope(reading_, &element);
  switch (element.kind) {
    // Also the path of the empty base that ReadExpression makes up for a script with nothing
    // before it.
    case 1: return ReadExpression(element.text, attribute, parent, false);
    case 2:
    case 3: return ReadFraction(element, attribute, parent);
    case 4: return ReadRoot(element, attribute, parent);
    case 5: return ReadUnderOver(element, attribute, parent);
    case 6: return ReadAccentUpper(element, attribute, parent);
    case 7:
    case 8:
      // A script after the scripts of a large operator: nothing to attach it to.
      report_warning(element.text, "The Command was ignored");
      return true;
    case 9: return ReadMSpace(element, parent);
    case 10: return ReadBracket(element, attribute, parent);
    case 11: return ReadSymbol(element, attribute, parent, following, consumed);
    // A character run carries its own attribute from the tokenizer, which is used here in place of
    // the surrounding one.
    case 12: return CreateCharacter(element.text, element.attribute, parent);
    case 13: return ReadArray(element, attribute, parent);
    case 14: return ReadLongArrow(element, attribute, parent);
    case 15: return ReadUpright(element.text, attribute, parent);
    case 16: return ReadUpright(argument(element, 0), attribute, parent);
    // An unknown kind, the default 0 included, adds no node and counts as read.
    default: return true;
  }
}

// No further operand is handed down on either path, so a large operator that is itself an operand
// keeps an empty operand box; what comes after it is read by the calling ReadExpression, beside
// the outer operator.
bool CMlAsciiMath::ReadOperand(const AsciiMathOperand& operand, const CMlAttribute& attribute, CMlTemplate* box) {
  if (operand.subscript == nullptr && operand.superscript == nullptr) {
    return ReadElement(*operand.element, attribute, box);
  }
  return ReadScript(*operand.element, operand.subscript, operand.superscript, attribute, box, nullptr, nullptr);
}

// Chooses the node by looking at the base: a plain script template, an integral, a big operator,
// or a multi-script for the rest. The callers pass at least one script. Only the two operator
// branches can take `following`.
bool CMlAsciiMath::ReadScript(const AsciiMathElement& base, const AsciiMathElement* subscript,
                              const AsciiMathElement* superscript, const CMlAttribute& attribute,
                              CMlTemplate* parent, const AsciiMathOperand* following, bool* consumed) {
  // Cleared before any return: ReadExpression uses it to decide whether to step past the operand
  // or to read it as the next element.
  if (consumed != nullptr) *consumed = false;
  // Only a look at the base, with warnings off; the base itself is read later through ReadElement,
  // which would otherwise report the same trouble twice.
  AsciiMathElements inner = GetElements(base.text, attribute, true, false, false);
  // One element is simple unless it is a character run of a length other than one byte: "x" is
  // simple, "xy" is not.
  const bool simple = inner.size() == 1 && (inner[0].kind != 12 || inner[0].text.size() == 1);
  const bool empty_run = inner.size() == 1 && inner[0].kind == 12 && inner[0].text.empty();
  const bool both = subscript != nullptr && superscript != nullptr;
  // Reads the subscript before the superscript and stops at the first failure. The box of an
  // absent script is never touched, so either pointer matters only when its script is there.
  auto fill = [&](CMlTemplate* lower, CMlTemplate* upper) {
    if (subscript != nullptr && !ReadExpression(argument(*subscript, 0), attribute, lower, false)) return false;
    return superscript == nullptr || ReadExpression(argument(*superscript, 0), attribute, upper, false);
  };
  auto take_following = [&](CMlTemplate* operand) {
    if (following == nullptr) return true;
    if (consumed != nullptr) *consumed = true;
    return ReadOperand(*following, attribute, operand);
  };

  // Below version 510 any base that is not simple takes this template; from 510 on only an empty
  // run does. A base "xy" with just a subscript gives 25 in version 500, but goes on to the checks
  // below in 510.
  if (!simple && (Version() < 510 || empty_run)) {
    auto* script = parent->AddChild(new CMlScript(both ? 24 : subscript != nullptr ? 25 : 26));
    script->SetAttribute(attribute);
    return ReadElement(base, attribute, script->GetBase()) && fill(script->GetLower(), script->GetUpper());
  }
  // The operator nodes come with a lower limit alone or with both (31 and 32, 38 and 39), so a
  // superscript alone goes to the multi-script below and leaves `following` for the caller.
  if (subscript != nullptr) {
    const std::string& name = inner[0].text;
    integral_record integral{};
    big_operator_record big{};
    if (find_integral_by_asciimath(name, Platform(), Version(), integral)) {
      auto* node = parent->AddChild(new CMlIntegral(superscript != nullptr ? 32 : 31,
                                                    static_cast<uint8_t>(integral.flag), integral.kind,
                                                    integral.count));
      node->SetAttribute(attribute);
      // The limits are read before the operand; if one fails, the operand is not read and
      // *consumed stays false.
      return fill(node->GetLower(), node->GetUpper()) && take_following(node->GetIntegrand());
    }
    if (find_big_operator_by_asciimath(name, Platform(), Version(), big)) {
      // The limits of a sum go below and above it, as displayed AsciiMath sets
      // them; an integral's stay at its side.
      auto* node = parent->AddChild(new CMlSum(superscript != nullptr ? 39 : 38, big.number));
      node->SetAttribute(attribute);
      return fill(node->GetLower(), node->GetUpper()) && take_following(node->GetOperand());
    }
  }
  // Scripts go into the pair at index 0, and its kind tells which are present: 15 both, 16
  // subscript, 17 superscript.
  auto* scripts = parent->AddChild(new CMlMultiScript(0, 1));
  scripts->SetAttribute(attribute);
  scripts->SetPostScriptKind(0, both ? 15 : subscript != nullptr ? 16 : 17);
  return ReadElement(base, attribute, scripts->GetBase()) &&
         fill(scripts->GetPostSubscript(0), scripts->GetPostSuperscript(0));
}

// Tries the name as a large operator, then as a symbol, and last as plain characters.
bool CMlAsciiMath::ReadSymbol(const AsciiMathElement& element, const CMlAttribute& attribute, CMlTemplate* parent,
                              const AsciiMathOperand* following, bool* consumed) {
  if (consumed != nullptr) *consumed = false;
  CMlTemplate* operand = AddLargeOperator(element.text, find_integral_by_asciimath, find_big_operator_by_asciimath,
                                          attribute, parent);
  if (operand != nullptr) {
    // With nothing after it, as at the end of a text, the operator stands with an empty operand
    // box.
    if (following == nullptr) return true;
    if (consumed != nullptr) *consumed = true;
    return ReadOperand(*following, attribute, operand);
  }
  std::string matched;
  int32_t number = find_symbol_by_asciimath_prefix(element.text, matched);
  // A name no symbol matches is kept as its own characters, with the element's own attribute as
  // for a kind 12 run.
  if (number < 0) return CreateCharacter(element.text, element.attribute, parent);
  return CreateSymbol(number, 0, attribute, parent);
}

bool CMlAsciiMath::ReadFraction(const AsciiMathElement& element, const CMlAttribute& attribute,
                                CMlTemplate* parent) {
  auto* fraction = parent->AddChild(new CMlFraction(element.kind == 2 ? 6 : 10, -1));
  fraction->SetAttribute(attribute);
  if (!ReadExpression(argument(element, 0), attribute, fraction->GetDenominator(), false)) return false;
  // With a single argument the second box stays empty and the fraction still counts as read.
  return element.arguments.size() < 2 ||
         ReadExpression(argument(element, 1), attribute, fraction->GetNumerator(), false);
}

bool CMlAsciiMath::ReadRoot(const AsciiMathElement& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  // Two arguments are index, then radicand: 3 and x make a cube root of x. A single argument is
  // the radicand.
  const bool indexed = element.arguments.size() >= 2;
  auto* root = parent->AddChild(new CMlRoot(indexed ? 12 : 11));
  root->SetAttribute(attribute);
  if (!indexed) return ReadExpression(argument(element, 0), attribute, root->GetRadicand(), false);
  return ReadExpression(argument(element, 0), attribute, root->GetIndex(), false) &&
         ReadExpression(argument(element, 1), attribute, root->GetRadicand(), false);
}

bool CMlAsciiMath::ReadUnderOver(const AsciiMathElement& element, const CMlAttribute& attribute,
                                 CMlTemplate* parent) {
  // Each element of this kind gets the same line; its name is not consulted.
  auto* line = parent->AddChild(new CMlUnderOver(45, 23));
  line->SetAttribute(attribute);
  return ReadExpression(argument(element, 0), attribute, line->GetBox(), false);
}

bool CMlAsciiMath::ReadAccentUpper(const AsciiMathElement& element, const CMlAttribute& attribute,
                                   CMlTemplate* parent) {
  // A look without warnings, just to measure what is under the accent; the text is read for real
  // into the base below.
  AsciiMathElements inner = GetElements(argument(element, 0), attribute, true, false, false);
  // More than one character under the accent: the wide accent template.
  bool wide = inner.size() >= 2 || (inner.size() == 1 && inner[0].kind == 12 && inner[0].text.size() >= 2);
  // For "hat" over "x" this gives accent 12 and -1; over the run "xy" it gives 12 and 49.
  auto* accent = parent->AddChild(new CMlAccent(2, code_of(k_accents, element.text), wide ? 49 : -1));
  accent->SetAttribute(attribute);
  return ReadExpression(argument(element, 0), attribute, accent->GetBase(), false);
}

bool CMlAsciiMath::ReadArray(const AsciiMathElement& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  // The element must carry both counts as decimal text: at() and stoi throw otherwise, and
  // ReadAsciiMath catches only bad_alloc.
  const int32_t rows = std::stoi(element.delimiters.at(0));
  const int32_t columns = std::stoi(element.delimiters.at(1));
  auto* matrix = parent->AddChild(new CMlMatrix(rows, columns, 0, 1));
  matrix->SetAttribute(attribute);
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      // Cells lie row after row in one list: with 3 columns, row 1, column 2 is argument 1 * 3 + 2
      // = 5. A cell past the end of the list reads as empty.
      if (!ReadExpression(argument(element, static_cast<size_t>(r * columns + c)), attribute,
                          matrix->GetCell(r, c), false)) {
        return false;
      }
      matrix->SetCellFormat(r, c, 1, 0, 0, 0);
    }
  }
  return true;
}

bool CMlAsciiMath::ReadLongArrow(const AsciiMathElement& element, const CMlAttribute& attribute,
                                 CMlTemplate* parent) {
  // The second argument is what the first is stacked on: " rarr " trims to "rarr" and gives 30.
  int32_t kind = code_of(k_arrows, trim_text(argument(element, 1)));
  if (kind == -1) {
    // Over anything else than an arrow: the first argument as a limit above
    // the second, as LaTeX's "\stackrel" is read.
    auto* script = parent->AddChild(new CMlScript(23));
    script->SetAttribute(attribute);
    return ReadExpression(argument(element, 1), attribute, script->GetBase(), false) &&
           ReadExpression(argument(element, 0), attribute, script->GetUpper(), false);
  }
  // The arrow's name has served its purpose in choosing the kind; only the first argument is read,
  // into the box over the arrow.
  auto* arrow = parent->AddChild(new CMlLongArrow(42, kind));
  arrow->SetAttribute(attribute);
  return ReadExpression(argument(element, 0), attribute, arrow->GetOver(), false);
}

bool CMlAsciiMath::ReadBracket(const AsciiMathElement& element, const CMlAttribute& attribute,
                               CMlTemplate* parent) {
  const std::string& open = element.delimiters.at(0);
  const std::string& close = element.delimiters.at(1);
  // Invisible on both sides, the group needs no fence: its content joins the parent directly, and
  // an empty one adds nothing.
  if (open == "{:" && close == ":}") {
    return element.text.empty() || ReadExpression(element.text, attribute, parent, true);
  }
  CMlFence* fence = CreateFence(open, close, attribute, parent);
  // Bracket content is read in array mode, unlike the operands of the other constructs here.
  return fence != nullptr && ReadExpression(element.text, attribute, fence->GetContent(), true);
}

bool CMlAsciiMath::ReadMSpace(const AsciiMathElement& element, CMlTemplate* parent) {
  // Any name other than "quad" and "qquad" gets space 5.
  parent->AddChild(new CMlSpace(element.text == "quad" ? 6 : element.text == "qquad" ? 14 : 5));
  return true;
}

bool CMlAsciiMath::ReadUpright(const std::string& text, const CMlAttribute& attribute, CMlTemplate* parent) {
  CMlAttribute upright = attribute;
  upright.style = 0;
  // GetCharacterAttribute heeds the given style only in mode 1; without this, letters would fall
  // back to the default style for letters.
  upright.mode = 1;
  return CreateCharacter(text, upright, parent);
}

bool CMlAsciiMath::CreateCharacter(const std::string& text, const CMlAttribute& attribute, CMlTemplate* parent) {
  // The whole run becomes one node with one attribute, so its first character settles the style
  // for all of it.
  parent->AddChild(new CMlCharacter(text, 0, 0))->SetAttribute(GetCharacterAttribute(text, attribute));
  return true;
}

bool CMlAsciiMath::CreateSymbol(int32_t number, int32_t value, const CMlAttribute& attribute,
                                CMlTemplate* parent) {
  parent->AddChild(new CMlSymbol(number, value))->SetAttribute(attribute);
  return true;
}

CMlFence* CMlAsciiMath::CreateFence(const std::string& open, const std::string& close,
                                    const CMlAttribute& attribute, CMlTemplate* parent) {
  const bool no_left = open == "{:";
  const bool no_right = close == ":}";
  // An absent side is told by the kind and by a code of -1: "(" with ":}" gives kind 1, codes 3
  // and -1. ReadBracket has already dealt with both sides being absent, which would come out here
  // as kind 2.
  int32_t kind = no_left ? 2 : no_right ? 1 : 0;
  auto* fence = parent->AddChild(
      new CMlFence(kind, no_left ? -1 : GetFenceCode(open), no_right ? -1 : GetFenceCode(close)));
  fence->SetAttribute(attribute);
  return fence;
}

// Starts from a default style, lays an explicit style over it, settles font-name suffixes against
// the style bits, and drops back to mode 0 when nothing differs from the default.
CMlAttribute CMlAsciiMath::GetCharacterAttribute(const std::string& text, const CMlAttribute& attribute) const {
  int style = 0;
  CMlAttribute r;
  // Variants 33 to 37 override the choice by character: the run starts from style 2 with no font
  // index and plain style bits, whatever its text.
  if (attribute.mode == 1 && attribute.variant >= 33 && attribute.variant <= 37) {
    r = StyleAttribute(2);
    r.font_index = -1;
    r.style = 0;
    r.variant = attribute.variant;
    style = 2;
  } else {
    char c = text.empty() ? 0 : text[0];
    // Only the first character counts: "x1" gives 2, "12" gives 6, and "+" or an empty text gives
    // 0.
    style = is_letter(c) ? 2 : is_digit(c) ? 6 : 0;
    r = StyleAttribute(style);
  }
  if (attribute.mode == 1 && attribute.style != -1) r.style = attribute.style;
  // The longest suffix goes first: "Italic" also matches the end of "Bold Italic" and would split
  // the pair, leaving "Bold" followed by a blank that the last call does not match.
  fold_suffix(r, "Bold Italic", 6);
  fold_suffix(r, "Italic", 4);
  fold_suffix(r, "Bold", 2);
  r.mode = 1;
  // The comparison uses the style picked above, so it must follow the override and the folding; a
  // nudge alone is enough to keep mode 1.
  if (r.IsSameStyle(StyleAttribute(style)) && r.nudge_x == 0 && r.nudge_y == 0) r.mode = 0;
  return r;
}
