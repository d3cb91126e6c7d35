// The characters of a token's text: each becomes a run, a symbol, a text
// character, a space, a large operator that takes the next element as its
// operand, a character beyond the code page, or, when no face of the machine
// can show it, a "?" with a warning.
#include <algorithm>

#include "convert/readers/mathml/CMlMathML.h"
#include "convert/readers/mathml/math_alphanumerics.h"
#include "convert/readers/mathml/mathml_spaces.h"
#include "convert/tree/nodes/CMlCharacter.h"
#include "convert/tree/nodes/CMlIntegral.h"
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/nodes/CMlSum.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/settings/CMlPreference.h"
#include "convert/tree/tables/code_point_lookup.h"
#include "convert/tree/tables/extended_char_lookup.h"
#include "convert/tree/tables/space_lookup.h"
#include "convert/tree/tables/symbol_lookup.h"
#include "core/base/ascii_classes.h"
#include "core/base/font_measure.h"
#include "core/model/ceqn_element.h"
#include "platform/codepage.h"

namespace {

struct code_point_map {
  int32_t from;
  int32_t to;
};

// Other forms of characters the tables hold under one code point. A character
// the tables know itself is never mapped away.
// clang-format off
constexpr code_point_map k_normalized_code_points[] = {
    {0x025B, 0x03B5},                    // open e: the epsilon it stands for
    {0x2219, 0x2022},                    // bullet operator: the bullet (KaTeX's and MathJax's \bullet)
    {0x220E, 0x25A0},                    // end of proof: black square
    {0x2329, 0x27E8}, {0x232A, 0x27E9},  // angle brackets
    {0x2044, 0x002F},                    // fraction slash
};
// clang-format on

// Characters that only steer layout or shaping (function application,
// invisible operators, joiners, variation selectors): nothing to show.
bool is_invisible(int32_t cp) {
  return (cp >= 0x2061 && cp <= 0x2064) || (cp >= 0x200C && cp <= 0x200D) || (cp >= 0xFE00 && cp <= 0xFE0F) ||
         cp == 0xFEFF || cp == 0x2060;
}

constexpr int32_t k_function_application = 0x2061;
constexpr int32_t k_vertical_line = 521;

bool is_upright_name(const std::string& text) {
  if (text.size() < 2 || is_function_name(text)) return false;
  for (char c : text) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  }
  return true;
}

bool has_letter(const std::string& text) { return std::any_of(text.begin(), text.end(), is_ascii_letter); }

bool is_letter_or_digit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

CMlAttribute CMlMathML::Upright(const CMlAttribute& attribute) {
  CMlAttribute copy = attribute;
  if (copy.style == -1) {
    copy.style = 0;
    copy.mode = 1;
  }
  return copy;
}

CMlAttribute CMlMathML::OperatorLetters(const CMlAttribute& attribute) {
  CMlAttribute copy = Upright(attribute);
  copy.variant = k_function_style;
  copy.spacing_class = ordinary;
  return copy;
}

int32_t CMlMathML::NormalizeCodePoint(int32_t code_point) {
  // A character the symbol table holds is its own; the scan of that table is
  // paid only by the few characters of the map.
  for (const code_point_map& row : k_normalized_code_points) {
    if (row.from == code_point) return find_symbol_by_unicode(code_point) != -1 ? code_point : row.to;
  }
  return code_point;
}

CMlAttribute CMlMathML::LetterStyle(const CMlAttribute& attribute, const std::string& text, int32_t variant) {
  CMlAttribute copy = attribute;
  if (variant == -1) return copy;
  for (char c : text) {
    if (!is_letter_or_digit(c)) continue;
    copy.variant = variant;
    copy.mode = 1;
    break;
  }
  return copy;
}

bool CMlMathML::ReadTextNode(const CMlXMLNode& text, const CMlAttribute& attribute, CMlTemplate* parent,
                             const CMlXMLNode* next, bool* consumed, const token_form& form) {
  if (!text.HasNonAsciiValue()) {
    if (form.is_text) {
      // Text keeps its blanks ("n terms"); only line breaks of the markup go.
      std::string value = text.GetNodeValue();
      value.erase(0, value.find_first_not_of("\r\n\t"));
      value.erase(value.find_last_not_of("\r\n\t") + 1);
      if (value.find_first_not_of(' ') == std::string::npos) return true;
      // Text is upright in one style, whatever it begins with: ", otherwise"
      // is written as "if x" is.
      return CreateCharacter(value, LetterStyle(Upright(attribute), value, form.variant), parent, true);
    }
    std::string value = TrimBlanks(text.GetNodeValue());
    if (value.empty()) return true;
    if (form.is_operator && has_letter(value)) {
      operator_names_ = true;
      return CreateCharacter(value, LetterStyle(OperatorLetters(attribute), value, form.variant), parent);
    }
    // An ordinary bar (|x|) is the vertical line symbol, not the relation.
    if (value == "|" && (!form.is_operator || form.delimiter != -1)) {
      return CreateSymbol(k_vertical_line, attribute, parent);
    }
    // A name of several letters is upright ("tr", "grad"); the editor styles
    // the function names it knows itself.
    if (form.is_identifier && is_upright_name(value)) {
      return CreateCharacter(value, LetterStyle(Upright(attribute), value, form.variant), parent);
    }
    return CreateCharacter(value, LetterStyle(attribute, value, form.variant), parent);
  }
  const CMlAttribute own = form.is_text ? Upright(attribute) : attribute;
  // Characters up to U+007E gather into runs, as in an all-ASCII text.
  std::string run;
  auto flush = [&] {
    if (run.empty()) return true;
    const bool operator_letters = form.is_operator && has_letter(run);
    operator_names_ = operator_names_ || operator_letters;
    const CMlAttribute& style = operator_letters ? OperatorLetters(own) : own;
    const bool ok = CreateCharacter(run, LetterStyle(style, run, form.variant), parent, form.is_text);
    run.clear();
    return ok;
  };
  int position = 0;
  for (;;) {
    bool non_ascii = false;
    uint16_t unit = 0;
    std::string local;
    const int before = position;
    if (text.ReadValueChar(non_ascii, unit, local, position)) return flush();
    // Blanks between two characters stay (those around the text do not).
    if (before > 0 && position - 1 > before) run += ' ';
    if (unit <= 0x7E) {
      run += local;
      continue;
    }
    if (!flush()) return false;
    int32_t code_point = unit;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      // A character beyond 16 bits: its low half belongs to it.
      int after = position;
      uint16_t low = 0;
      std::string ignored;
      if (!text.ReadValueChar(non_ascii, low, ignored, after) && low >= 0xDC00 && low <= 0xDFFF) {
        position = after;
        code_point = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
      }
    }
    if (!ReadWideCharacter(code_point, local, own, parent, next, consumed, form)) return false;
  }
}

bool CMlMathML::ReadStyledAlphanumeric(int32_t code_point, const math_alphanumeric& letter,
                                       const CMlAttribute& attribute, CMlTemplate* parent) {
  CMlAttribute copy = attribute;
  if (letter.style != -1) {
    copy.style = letter.style;
    copy.mode = 1;
  }
  if (letter.variant != -1) {
    copy.variant = letter.variant;
    copy.mode = 1;
  }
  if (letter.base <= 0x7E) return CreateCharacter(std::string(1, static_cast<char>(letter.base)), copy, parent);
  // A Greek letter (or a dotless i or j, a nabla, a partial, a digamma) in
  // its weight and slant; no face of the set draws it in a letter alphabet.
  report_alphabet_lost(code_point, copy.variant);
  copy.variant = -1;
  const int32_t symbol = find_symbol_by_unicode(letter.base);
  if (symbol != -1) return CreateSymbol(symbol, copy, parent, true);
  return ReadWideCharacter(letter.base, "?", copy, parent, nullptr, nullptr, {});
}

bool CMlMathML::ReadWideCharacter(int32_t code_point, const std::string& local, const CMlAttribute& attribute,
                                  CMlTemplate* parent, const CMlXMLNode* next, bool* consumed,
                                  const token_form& form) {
  math_alphanumeric letter;
  if (code_point > 0xFFFF && decompose_math_alphanumeric(code_point, letter)) {
    return ReadStyledAlphanumeric(code_point, letter, attribute, parent);
  }
  if (code_point == k_function_application && form.is_operator) MarkOperatorName(parent);
  if (is_invisible(code_point)) return true;
  // Bars written as mathematical characters: ordinary ones outside an operator.
  const bool bar = !form.is_operator || form.delimiter != -1;
  if (bar && code_point == 0x2223) return CreateSymbol(k_vertical_line, attribute, parent);
  if (bar && code_point == 0x2225) code_point = 0x2016;
  code_point = NormalizeCodePoint(code_point);
  CMlTemplate* operand = nullptr;
  CMlTemplate* lower = nullptr;
  CMlTemplate* upper = nullptr;
  if (CreateLargeOperator(code_point, 30, 35, attribute, parent, operand, lower, upper)) {
    return ReadOperand(next, attribute, operand, consumed);
  }
  // A no-break space is a space, not a character to draw.
  int32_t space = -1;
  if (code_point == 0x00A0 && find_space_by_unicode(code_point, Platform(), Version(), space)) {
    parent->AddChild(new CMlSpace(space));
    return true;
  }
  // An operator is the symbol it names; elsewhere a character of the
  // platform's 8-bit set is that text character.
  const int32_t symbol = find_symbol_by_unicode(code_point);
  if (form.is_operator && symbol != -1) {
    // A Greek letter in an operator is upright, as MathML draws an mo.
    const bool greek = is_lower_greek_symbol(symbol) || is_upper_greek_symbol(symbol);
    return CreateSymbol(symbol, greek ? Upright(attribute) : attribute, parent);
  }
  if (get_legacy_char_code(code_point, Platform(), Version()) != 0) {
    CMlUnicode* character = parent->AddChild(new CMlUnicode(code_point, 0));
    character->SetAttribute(TextStyleAttribute(attribute));
    GetPreference()->SetTextStyleFont(Platform(), Version());
    return true;
  }
  if (symbol != -1) return CreateSymbol(symbol, attribute, parent);
  if (find_space_by_unicode(code_point, Platform(), Version(), space) ||
      (space = space_kind_of_character(code_point, Platform(), Version())) != -1) {
    parent->AddChild(new CMlSpace(space));
    return true;
  }
  if (decompose_math_alphanumeric(code_point, letter)) {
    return ReadStyledAlphanumeric(code_point, letter, attribute, parent);
  }
  struct letters {
    char (*find)(uint16_t, int, int);
    int32_t variant;
  };
  for (const letters& l : {letters{find_double_struck_letter, 33}, letters{find_script_letter, 34},
                           letters{find_fraktur_letter, 35}}) {
    char found = code_point <= 0xFFFF ? l.find(static_cast<uint16_t>(code_point), Platform(), Version()) : 0;
    if (found == 0) continue;
    CMlAttribute copy = attribute;
    copy.variant = l.variant;
    return CreateCharacter(std::string(1, found), copy, parent);
  }
  std::string special = get_special_char_text(code_point);
  if (special.empty()) return true;
  if (special != "?") return CreateCharacter(special, attribute, parent);
  // A character of the East Asian double-byte code page (Cyrillic, kana,
  // ideographs...) is a double-byte character in the locale's font, when a
  // face of the machine can show it.
  const uint16_t dbcs = code_point <= 0xFFFF ? vq::platform::unicode_to_dbcs(static_cast<char16_t>(code_point)) : 0;
  const bool shown = any_face_holds(static_cast<char32_t>(code_point));
  if (dbcs > 0xFF && shown) {
    CMlAttribute wide = attribute;
    if (!DefaultFont().empty()) {
      wide.mode = 1;
      wide.font_name = DefaultFont();
      wide.font_index = GetPreference()->FindOrAddFont(DefaultFont(), 1);
    }
    const char bytes[] = {static_cast<char>(dbcs >> 8), static_cast<char>(dbcs & 0xFF)};
    parent->AddChild(new CMlCharacter(std::string(bytes, 2), 1, 0))->SetAttribute(wide);
    return true;
  }
  // Any other character is kept, in the text style as the code page's are,
  // when a face of the machine can show it.
  if (shown) {
    parent->AddChild(new CMlUnicode(code_point, 0))->SetAttribute(TextStyleAttribute(attribute));
    GetPreference()->SetTextStyleFont(Platform(), Version());
    return true;
  }
  report_warning_number("The Unicode is not supported. Converted to '?'", code_point);
  bool own = Platform() == 0 && !local.empty() && local != "?" && code_point <= 0xFFFF;
  return CreateCharacter(own ? local : "?", attribute, parent);
}

bool CMlMathML::CreateLargeOperator(int32_t code_point, int integral_kind, int sum_kind,
                                    const CMlAttribute& attribute, CMlTemplate* parent, CMlTemplate*& operand,
                                    CMlTemplate*& lower, CMlTemplate*& upper) {
  integral_record integral{};
  if (find_integral_by_unicode(code_point, Platform(), Version(), integral)) {
    auto* node = parent->AddChild(new CMlIntegral(integral_kind, static_cast<uint8_t>(integral.flag), integral.kind,
                                                  integral.count));
    node->SetAttribute(attribute);
    // TeX's displayed integral is the tall sign, outside scripts and limits.
    if (display_ == display_style::display && script_positions_ == 0) node->SetStretchySign();
    operand = node->GetIntegrand();
    lower = node->GetLower();
    upper = node->GetUpper();
    return true;
  }
  big_operator_record big{};
  if (find_big_operator_by_unicode(code_point, Platform(), Version(), big)) {
    auto* node = parent->AddChild(new CMlSum(sum_kind, big.number));
    node->SetAttribute(attribute);
    operand = node->GetOperand();
    lower = node->GetLower();
    upper = node->GetUpper();
    return true;
  }
  return false;
}

bool CMlMathML::ReadOperand(const CMlXMLNode* next, const CMlAttribute& attribute, CMlTemplate* box,
                            bool* consumed) {
  if (next == nullptr) return true;
  if (consumed != nullptr) *consumed = true;
  return ReadPresentation(*next, attribute, box, nullptr, nullptr, false);
}
