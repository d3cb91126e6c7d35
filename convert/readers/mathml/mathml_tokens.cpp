// Token elements (mi, mn, mo, mtext, mglyph, ms, mspace) and the two ways
// every reader writes text: CreateCharacter and CreateSymbol.
#include <algorithm>

#include "convert/readers/mathml/CMlMathML.h"
#include "convert/readers/mathml/math_alphanumerics.h"
#include "convert/readers/mathml/mathml_document.h"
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
#include "platform/codepage.h"

namespace {

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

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

// Only letters and digits are drawn from a letter alphabet.
CMlAttribute without_alphabet(const CMlAttribute& attribute) {
  CMlAttribute copy = attribute;
  if (is_letter_alphabet(copy.variant)) copy.variant = -1;
  return copy;
}

}  // namespace

CMlMathML::token_form CMlMathML::TokenForm(const CMlXMLNode& element) const {
  token_form form;
  const std::string name = element.GetNodeName();
  // A bar or other operator that the producer marks as ordinary is one.
  form.is_operator = name == "mo" && element.GetAttribute("data-mjx-texclass") != "ORD";
  form.is_text = name == "mtext" || name == "ms";
  form.is_identifier = name == "mi";
  if (form.is_operator) form.delimiter = DelimiterClass(element);
  std::string value = element.GetAttribute("mathvariant");
  if (value.empty()) value = inherited_variant_;
  int32_t style = -1;
  mathvariant_alphabet(value.c_str(), form.variant, style);
  return form;
}

bool CMlMathML::IsBoldItalicLetter(const CMlXMLNode& element) const {
  if (element.GetNodeName() != "mi") return false;
  auto own_or_inherited = [&](const char* name, const std::string& inherited) {
    return element.HasAttribute(name) ? element.GetAttribute(name) : inherited;
  };
  if (own_or_inherited("fontweight", inherited_weight_) != "bold" ||
      !own_or_inherited("fontstyle", inherited_slant_).empty() ||
      !own_or_inherited("mathvariant", inherited_variant_).empty()) {
    return false;
  }
  const CMlXMLNode text = element.GetFirstChild();
  if (text.IsNull() || text.GetNodeType() != 3 || !text.GetNextSibling().IsNull()) return false;
  const std::string letter = TrimBlanks(text.GetNodeValue());
  return letter.size() == 1 && is_letter(letter[0]);
}

bool CMlMathML::ReadTokenElement(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent,
                                 const CMlXMLNode* next, bool* consumed) {
  CMlAttribute styled = attribute;
  ReadStyleAttributes(element, styled);
  if (styled.style == 2 && IsBoldItalicLetter(element)) styled.style = 6;
  const token_form form = TokenForm(element);
  NoteLineBreak(element);
  // An operator's own room beyond what its class gives it.
  if (form.is_operator) AddRoom(OperatorRoom(element, "lspace"), parent);
  for (const CMlXMLNode& child : child_nodes_of(element)) {
    switch (child.GetNodeType()) {
      case 3:
        if (!ReadTextNode(child, styled, parent, next, consumed, form)) return false;
        break;
      case 5: {
        const int32_t symbol = find_symbol_by_entity(child.GetNodeName());
        if (symbol == -1) {
          report_warning(child.GetNodeName(), k_entity_ignored);
          break;
        }
        if (!CreateSymbol(symbol, styled, parent)) return false;
        break;
      }
      case 1:
        // Markup inside a token (a stacked operator written as an mo that holds
        // an mover) is read as it stands.
        if (!ReadPresentation(child, styled, parent, nullptr, nullptr, false)) return false;
        break;
      default:
        break;
    }
  }
  if (form.is_operator && HasNoRoom(element)) MarkUnarySign(parent, true);
  if (form.delimiter != -1) MarkDelimiter(parent, form.delimiter);
  if (form.is_operator) AddRoom(OperatorRoom(element, "rspace"), parent);
  return true;
}

bool CMlMathML::CreateCharacter(const std::string& text, const CMlAttribute& attribute, CMlTemplate* parent,
                                bool in_text) {
  bool plain = true;
  for (char c : text) {
    if (static_cast<unsigned char>(c) > 0x7E || (!in_text && find_operator_symbol_by_char(std::string(1, c)) != -1)) {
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
          const bool alphanumeric = is_letter(c) || is_digit(c);
          parent->AddChild(new CMlCharacter(one, 0, 0))->SetAttribute(alphanumeric ? attribute : without_alphabet(attribute));
        }
        continue;
      }
      int32_t symbol = find_symbol_by_unicode(vq::platform::cp1252_to_unicode(byte));
      if (symbol != -1) {
        parent->AddChild(new CMlSymbol(symbol, 0))->SetAttribute(without_alphabet(attribute));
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
  if (in_text) keep_signs_as_text(copy, text);
  if (text.size() == 1 && is_letter(text[0]) && copy.style == -1 && (copy.variant == -1 || (copy.variant & 0x20) == 0)) {
    copy.style = 4;
  }
  // A run is in the letters' style when it holds a letter anywhere (" under ",
  // "2A0"): the automatic style of a digit or a blank would set the letters
  // as variables.
  int style = 0;
  if (!text.empty() && is_digit(text[0])) style = 6;
  if (std::any_of(text.begin(), text.end(), is_letter)) style = 2;
  fold_font_suffix(copy, " Bold Italic", 6);
  fold_font_suffix(copy, " Italic", 4);
  fold_font_suffix(copy, " Bold", 2);
  const CMlAttribute& entry = StyleAttribute(style);
  // A run given a style of its own (text) keeps it.
  if (copy.mode == 1 && copy.MatchesStyle(entry) && (copy.variant == -1 || copy.variant == entry.variant)) {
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

bool CMlMathML::CreateSymbol(int32_t number, const CMlAttribute& attribute, CMlTemplate* parent, bool keep_slant) {
  CMlAttribute copy = without_alphabet(attribute);
  if (copy.mode == 1) {
    int style = 0;
    if (is_upper_greek_symbol(number)) style = 4;
    if (is_lower_greek_symbol(number)) style = 3;
    if (style != 0 && copy.style != -1 && !keep_slant) copy.style &= ~4;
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
  MarkUnarySign(parent, false);
  return true;
}

bool CMlMathML::ReadMSpace(const CMlXMLNode& element, CMlTemplate* parent) {
  NoteLineBreak(element);
  std::string width = element.GetAttribute("width");
  if (width.empty()) return true;
  double size = 0;
  std::string unit;
  GetPreference()->GetFontSize(0, size, unit);
  for (int32_t kind : space_kinds_for_width(width, unit == "pt" ? size : 12.0, Platform(), Version())) {
    parent->AddChild(new CMlSpace(kind));
  }
  return true;
}

bool CMlMathML::ReadMs(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  // The quotes are the double quote unless the markup names others; a quote
  // given as empty is none.
  auto quote = [&](const char* name) {
    return element.HasAttribute(name) ? attribute_code_points(element, name) : std::u32string(U"\"");
  };
  CMlAttribute text = Upright(attribute);
  return CreateCodePoints(quote("lquote"), text, parent) &&
         ReadTokenElement(element, attribute, parent, nullptr, nullptr) &&
         CreateCodePoints(quote("rquote"), text, parent);
}
