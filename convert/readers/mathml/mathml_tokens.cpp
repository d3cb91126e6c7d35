// Token elements (mi, mn, mo, mtext, mglyph, ms, mspace) and the two ways
// every reader writes text: CreateCharacter and CreateSymbol.
#include "convert/readers/mathml/CMlMathML.h"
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
#include "platform/codepage.h"

namespace {

struct code_point_map {
  int32_t from;
  int32_t to;
};

// clang-format off
constexpr code_point_map k_normalized_code_points[] = {
    {0x03B5, 0x025B}, {0x03F5, 0x025B}, {0x2127, 0x025B},  // epsilon forms
    {0x03FC, 0x0131}, {0x2107, 0x0131},
    {0x2129, 0x03B9},
    {0x212E, 0x2135},
    {0x21C7, 0x03B5},
    {0x220E, 0x25AA},
    {0x2219, 0x00B7},                                      // bullet operator: centred dot
    {0x22C6, 0x2605},
    {0x2A00, 0x2299}, {0x2A01, 0x2295}, {0x2A02, 0x2297},  // n-ary circled operators
    {0x2A04, 0x228E}, {0x2A05, 0x2293}, {0x2A06, 0x2294},
};
// clang-format on

bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_letter(char c) { return is_upper(c) || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The letter variant a mathvariant asks for, -1 for none.
int32_t letter_variant(const std::string& variant) {
  if (variant == "double-struck") return 33;
  if (variant == "script") return 34;
  if (variant == "fraktur") return 35;
  return -1;
}

// The letter or digit of a bold, italic or bold italic mathematical
// alphanumeric (low surrogate after U+D835) and its font style; -1 for others.
int32_t styled_alphanumeric(uint16_t low, char& letter) {
  int32_t offset = low - 0xDC00;  // from U+1D400
  if (offset >= 0 && offset < 3 * 52) {
    int32_t index = offset % 52;
    letter = static_cast<char>(index < 26 ? 'A' + index : 'a' + index - 26);
    constexpr int32_t k_styles[3] = {2, 4, 6};
    return k_styles[offset / 52];
  }
  if (low >= 0xDFCE && low <= 0xDFD7) {
    letter = static_cast<char>('0' + (low - 0xDFCE));
    return 2;
  }
  return -1;
}

bool ends_with(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A name suffix and its style bits: either the bits are set and are cleared
// (the font name says it already), or the suffix goes from the name.
void fold_font_suffix(CMlAttribute& attribute, const std::string& suffix, int32_t bits) {
  if (!ends_with(attribute.font_name, suffix)) return;
  if (attribute.style != -1 && (attribute.style & bits) == bits) {
    attribute.style &= ~bits;
  } else {
    attribute.font_name.erase(attribute.font_name.size() - suffix.size());
  }
}

}  // namespace

int32_t CMlMathML::NormalizeCodePoint(int32_t code_point) {
  for (const code_point_map& row : k_normalized_code_points) {
    if (row.from == code_point) return row.to;
  }
  return code_point;
}

bool CMlMathML::ReadTokenElement(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent,
                                 const CMlXMLNode* next, bool* consumed) {
  CMlAttribute styled = attribute;
  ReadStyleAttributes(element, styled);
  std::string variant = element.GetAttribute("mathvariant");
  for (const CMlXMLNode& child : child_nodes_of(element)) {
    if (child.GetNodeType() == 3) {
      if (!ReadTextNode(child, styled, parent, next, consumed, variant)) return false;
    } else if (child.GetNodeType() == 5) {
      if (!CreateSymbol(find_symbol_by_entity(child.GetNodeName()), styled, parent)) return false;
    }
  }
  return true;
}

bool CMlMathML::ReadTextNode(const CMlXMLNode& text, const CMlAttribute& attribute, CMlTemplate* parent,
                             const CMlXMLNode* next, bool* consumed, const std::string& variant) {
  int32_t wanted = letter_variant(variant);
  auto letter_style = [&](char first) {
    CMlAttribute copy = attribute;
    if (is_upper(first) && wanted != -1) {
      copy.variant = wanted;
      copy.mode = 1;
    }
    return copy;
  };
  if (!text.HasNonAsciiValue()) {
    std::string value = TrimBlanks(text.GetNodeValue());
    if (value.empty()) return true;
    return CreateCharacter(value, letter_style(value[0]), parent);
  }
  int position = 0;
  for (;;) {
    bool non_ascii = false;
    uint16_t unit = 0;
    std::string local;
    const int before = position;
    if (text.ReadValueChar(non_ascii, unit, local, position)) return true;
    // Blanks between two characters stay (those around the text do not).
    if (before > 0 && position - 1 > before && !CreateCharacter(" ", attribute, parent)) return false;
    if (unit <= 0x7E) {
      if (!CreateCharacter(local, letter_style(local.empty() ? 0 : local[0]), parent)) return false;
      continue;
    }
    if (!ReadWideCharacter(unit, text, position, local, attribute, parent, next, consumed)) return false;
  }
}

bool CMlMathML::ReadWideCharacter(uint16_t unit, const CMlXMLNode& text, int& position, const std::string& local,
                                  const CMlAttribute& attribute, CMlTemplate* parent, const CMlXMLNode* next,
                                  bool* consumed) {
  if (unit == 0xD835) {
    int after = position;
    bool non_ascii = false;
    uint16_t low = 0;
    std::string ignored;
    if (!text.ReadValueChar(non_ascii, low, ignored, after) && low >= 0xDC00 && low <= 0xDFFF) {
      position = after;  // the low half belongs to this character
      struct alphabet {
        uint16_t first, last;
        int32_t variant;
      };
      for (const alphabet& a : {alphabet{0xDD38, 0xDD51, 33}, alphabet{0xDC9C, 0xDCB5, 34},
                                alphabet{0xDD04, 0xDD1D, 35}}) {
        if (low < a.first || low > a.last) continue;
        CMlAttribute copy = attribute;
        copy.variant = a.variant;
        return CreateCharacter(std::string(1, static_cast<char>('A' + (low - a.first))), copy, parent);
      }
      // Bold, italic and bold italic letters and bold digits are plain letters
      // and digits in that style, not unknown characters.
      char letter = 0;
      int32_t style = styled_alphanumeric(low, letter);
      if (style != -1) {
        CMlAttribute copy = attribute;
        copy.style = style;
        copy.mode = 1;
        return CreateCharacter(std::string(1, letter), copy, parent);
      }
    }
  }
  int32_t code_point = NormalizeCodePoint(unit);
  CMlTemplate* operand = nullptr;
  CMlTemplate* lower = nullptr;
  CMlTemplate* upper = nullptr;
  if (CreateLargeOperator(code_point, 30, 35, attribute, parent, operand, lower, upper)) {
    return ReadOperand(next, attribute, operand, consumed);
  }
  if (get_legacy_char_code(code_point, Platform(), Version()) != 0) {
    CMlUnicode* character = parent->AddChild(new CMlUnicode(code_point, 0));
    character->SetAttribute(StyleAttribute(7));
    GetPreference()->SetTextStyleFont(Platform(), Version());
    return true;
  }
  int32_t symbol = find_symbol_by_unicode(code_point);
  if (symbol != -1) return CreateSymbol(symbol, attribute, parent);
  int32_t space = -1;
  if (find_space_by_unicode(code_point, Platform(), Version(), space)) {
    parent->AddChild(new CMlSpace(space));
    return true;
  }
  struct letters {
    char (*find)(uint16_t, int, int);
    int32_t variant;
  };
  for (const letters& l : {letters{find_double_struck_letter, 33}, letters{find_script_letter, 34},
                           letters{find_fraktur_letter, 35}}) {
    char letter = l.find(static_cast<uint16_t>(code_point), Platform(), Version());
    if (letter == 0) continue;
    CMlAttribute copy = attribute;
    copy.variant = l.variant;
    return CreateCharacter(std::string(1, letter), copy, parent);
  }
  std::string special = get_special_char_text(code_point);
  if (special.empty()) return true;
  if (special != "?") return CreateCharacter(special, attribute, parent);
  // A character of the East Asian double-byte code page (Cyrillic, kana,
  // ideographs...) is a double-byte character in the locale's font.
  const uint16_t dbcs = code_point <= 0xFFFF ? vq::platform::unicode_to_dbcs(static_cast<char16_t>(code_point)) : 0;
  if (dbcs > 0xFF) {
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
  report_warning_number("The Unicode is not supported. Converted to '?'", code_point);
  bool own = Platform() == 0 && !local.empty();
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

bool CMlMathML::CreateCharacter(const std::string& text, const CMlAttribute& attribute, CMlTemplate* parent) {
  bool plain = true;
  for (char c : text) {
    if (static_cast<unsigned char>(c) > 0x7E || find_operator_symbol_by_char(std::string(1, c)) != -1) {
      plain = false;
      break;
    }
  }
  if (!plain) {
    for (char c : text) {
      std::string one(1, c);
      auto byte = static_cast<unsigned char>(c);
      if (byte < 0x80) {
        int32_t op = find_operator_symbol_by_char(one);
        if (op != -1) {
          if (!CreateSymbol(op, attribute, parent)) return false;
        } else {
          parent->AddChild(new CMlCharacter(one, 0, 0))->SetAttribute(attribute);
        }
        continue;
      }
      int32_t symbol = find_symbol_by_unicode(vq::platform::cp1252_to_unicode(byte));
      if (symbol != -1) {
        parent->AddChild(new CMlSymbol(symbol, 0))->SetAttribute(attribute);
        continue;
      }
      // Text here is Windows-1252: a byte of its own is a text character
      // (a double-byte run of one byte would read as nothing).
      parent->AddChild(new CMlUnicode(vq::platform::cp1252_to_unicode(byte), 0))->SetAttribute(StyleAttribute(7));
      GetPreference()->SetTextStyleFont(Platform(), Version());
    }
    return true;
  }

  CMlAttribute copy = attribute;
  if (text.size() == 1 && is_letter(text[0]) && copy.style == -1 && (copy.variant == -1 || (copy.variant & 0x20) == 0)) {
    copy.style = 4;
  }
  int style = 0;
  if (!text.empty() && is_letter(text[0])) style = 2;
  if (!text.empty() && is_digit(text[0])) style = 6;
  fold_font_suffix(copy, " Bold Italic", 6);
  fold_font_suffix(copy, " Italic", 4);
  fold_font_suffix(copy, " Bold", 2);
  const CMlAttribute& entry = StyleAttribute(style);
  if (copy.mode == 1 && copy.MatchesStyle(entry)) {
    copy.mode = 0;
  } else {
    // A run of its own style keeps its face: unset, it would be written plain.
    if (copy.size == entry.size) copy.size = -1;
    if (copy.mode == 1 && copy.font_name != entry.font_name) {
      copy.font_index = GetPreference()->FindOrAddFont(copy.font_name, 1);
    }
  }
  parent->AddChild(new CMlCharacter(text, 0, 0))->SetAttribute(copy);
  return true;
}

bool CMlMathML::CreateSymbol(int32_t number, const CMlAttribute& attribute, CMlTemplate* parent) {
  CMlAttribute copy = attribute;
  if (copy.mode == 1) {
    int style = 0;
    if (is_upper_greek_symbol(number)) style = 4;
    if (is_lower_greek_symbol(number)) style = 3;
    if (style != 0 && copy.style != -1) copy.style &= ~4;
    const CMlAttribute& entry = StyleAttribute(style);
    if (copy.MatchesStyle(entry)) {
      copy.mode = 0;
    } else {
      // A symbol of its own style keeps (or takes) its character style's face.
      if (copy.size == entry.size) copy.size = -1;
      if (copy.style == -1) copy.style = entry.style;
    }
  }
  parent->AddChild(new CMlSymbol(number, 0))->SetAttribute(copy);
  return true;
}

bool CMlMathML::ReadMSpace(const CMlXMLNode& element, CMlTemplate* parent) {
  std::string width = element.GetAttribute("width");
  if (width.empty()) return true;
  int32_t kind = find_space_by_mathml(width, Platform(), Version());
  if (kind != -1) parent->AddChild(new CMlSpace(kind));
  return true;
}

bool CMlMathML::ReadMs(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  std::string left = element.GetAttribute("lquote");
  std::string right = element.GetAttribute("rquote");
  return CreateCharacter(left.empty() ? "\"" : left, attribute, parent) &&
         ReadTokenElement(element, attribute, parent, nullptr, nullptr) &&
         CreateCharacter(right.empty() ? "\"" : right, attribute, parent);
}
