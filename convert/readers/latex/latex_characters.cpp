// Leaves of LaTeX: character runs, symbol commands, integrals and big
// operators without scripts, function and operator names, "\bmod" and
// "\pmod", verbatim text and colour commands.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "convert/readers/common/text_scanning.h"
#include "convert/readers/latex/CMlLatex.h"
#include "convert/readers/latex/latex_tables.h"
#include "convert/readers/latex/latex_text_accents.h"
#include "convert/tree/nodes/CMlCharacter.h"
#include "convert/tree/nodes/CMlDecorations.h"
#include "convert/tree/nodes/CMlIntegral.h"
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/nodes/CMlTemplate.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/settings/CMlPreference.h"
#include "convert/tree/tables/alphanumeric_lookup.h"
#include "convert/tree/tables/code_point_lookup.h"
#include "convert/tree/tables/extended_char_lookup.h"
#include "convert/tree/tables/space_lookup.h"
#include "convert/tree/tables/symbol_lookup.h"
#include "core/base/block_pool_allocator.h"
#include "core/base/font_measure.h"
#include "core/model/ceqn_element.h"
#include "core/model/ceqn_table.h"
#include "platform/codepage.h"
#include "platform/number_format.h"

namespace {

const std::string& argument(const LatexCommand& command, size_t index) {
  static const std::string k_none;
  return index < command.arguments.size() ? command.arguments[index] : k_none;
}

// Font-style bits of an unset style (-1) start from none.
int32_t without_bits(int32_t style, int32_t bits) { return style == -1 ? -1 : style & ~bits; }
bool has_bits(int32_t style, int32_t bits) { return style != -1 && (style & bits) == bits; }

bool ends_with(const std::string& text, std::string_view suffix) {
  return text.size() > suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A name suffix and its style bits: the bits are cleared when set (the font
// name says it), else the suffix goes from the name.
void fold_suffix(CMlAttribute& a, std::string_view suffix, int32_t bits) {
  if (!ends_with(a.font_name, suffix)) return;
  if (has_bits(a.style, bits)) {
    a.style &= ~bits;
  } else {
    a.font_name.erase(a.font_name.size() - suffix.size());
  }
}

// The operator symbol of each ASCII character (-1 for none): asked of every
// character of a text, so each byte's answer is kept.
using ascii_operator_table = std::array<int32_t, 128>;

const ascii_operator_table& ascii_operators() {
  static const ascii_operator_table k_operators = [] {
    ascii_operator_table operators{};
    for (size_t b = 0; b < operators.size(); ++b) {
      operators[b] = find_operator_symbol_by_char(std::string(1, static_cast<char>(b)));
    }
    return operators;
  }();
  return k_operators;
}

int32_t operator_of_ascii(const ascii_operator_table& operators, char c) {
  return operators[static_cast<unsigned char>(c) & 0x7F];
}

}  // namespace

CMlAttribute CMlLatex::Upright(const CMlAttribute& attribute) {
  CMlAttribute copy = attribute;
  copy.style = without_bits(copy.style, 4);
  // With no bits left the letter rule would make the text italic again.
  if (copy.style <= 0) copy.style = 1;
  copy.mode = 1;
  return copy;
}

CMlAttribute CMlLatex::OwnStyle(const CMlAttribute& attribute, int32_t style, bool italic) const {
  // A style of the document (function names, text): its font, face and the
  // spacing it takes; bold stays bold.
  CMlAttribute copy = attribute;
  copy.mode = 1;
  copy.variant = style;
  copy.font_name = StyleAttribute(style).font_name;
  copy.style = has_bits(copy.style, 2) ? (italic ? 6 : 2) : (italic ? 4 : -1);
  return copy;
}

CMlAttribute CMlLatex::GetCharacterAttribute(const CMlAttribute& inherited, const std::string& text) {
  CMlAttribute a = inherited;
  char c = text.empty() ? 0 : text[0];
  bool letter = is_ascii_letter(c);
  if (letter && a.style == 0 && !(a.variant != -1 && (a.variant & 0x20) != 0)) a.style = 4;
  // A style of the document's own (a function name) is kept whatever the face.
  const bool own_style = a.variant > 0 && a.variant < 11;
  int style = own_style ? a.variant : letter ? (a.style == 1 ? 7 : 2) : is_ascii_digit(c) ? 6 : 0;
  fold_suffix(a, "Bold Italic", 6);
  fold_suffix(a, "Italic", 4);
  fold_suffix(a, "Bold", 2);
  const CMlAttribute& entry = StyleAttribute(style);
  bool reduce = true;
  if (a.mode == 1 && !own_style) {
    if (a.IsSameStyle(entry) && a.nudge_x == 0 && a.nudge_y == 0) a.mode = 0;
    // A shifted node keeps its own style: the nudge is written only with it.
    if (a.mode == 1 && a.MatchesStyle(entry) && a.nudge_x == 0 && a.nudge_y == 0) {
      a.mode = 0;
      reduce = false;
    }
  }
  if (reduce) {
    if (a.size == entry.size) a.size = -1;
    if (a.style == entry.style) a.style = -1;
  }
  if (a.mode == 1 && a.font_name != entry.font_name) a.font_index = GetPreference()->FindOrAddFont(a.font_name, 1);
  return a;
}

bool CMlLatex::ReadText(const std::string& text, const CMlAttribute& attribute, CMlTemplate* parent) {
  // Most text is ASCII without a sign of an operator, to its end or to a NUL
  // (which ends it): one node, without cutting it into characters first.
  const ascii_operator_table& operators = ascii_operators();
  size_t ascii_end = 0;
  while (ascii_end < text.size() && text[ascii_end] > 0 && operator_of_ascii(operators, text[ascii_end]) == -1) {
    ++ascii_end;
  }
  if (ascii_end == text.size() || text[ascii_end] == 0) {
    if (ascii_end == 0) return true;
    parent->AddChild(new CMlCharacter(text.substr(0, ascii_end), 0, 0))
        ->SetAttribute(GetCharacterAttribute(attribute, text));
    return true;
  }
  // Characters by UTF-8; an invalid or cut sequence ends the run.
  pooled_vector<std::string> characters;
  bool plain = true;
  for (size_t position = 0; position < text.size();) {
    int32_t code_point = 0;
    size_t length = utf8_character(text, position, code_point);
    if (length == 0 || code_point == 0) break;
    std::string one = text.substr(position, length);
    if (length > 1 || operator_of_ascii(operators, one[0]) != -1) plain = false;
    characters.push_back(std::move(one));
    position += length;
  }
  if (characters.empty()) return true;
  if (plain) {
    std::string joined;
    for (const std::string& one : characters) joined += one;
    parent->AddChild(new CMlCharacter(joined, 0, 0))->SetAttribute(GetCharacterAttribute(attribute, joined));
    return true;
  }
  for (const std::string& one : characters) {
    if (one.size() > 1) {
      if (!ReadWideCharacter(one, attribute, parent)) return false;
      continue;
    }
    const int32_t op = operator_of_ascii(operators, one[0]);
    if (op == -1) {
      parent->AddChild(new CMlCharacter(one, 0, 0))->SetAttribute(GetCharacterAttribute(attribute, text));
      continue;
    }
    // The operator style, in the size and colour of the text around it.
    CMlAttribute symbol = StyleAttribute(0);
    if (attribute.size > 0) {
      symbol.size = attribute.size;
      symbol.size_unit = attribute.size_unit;
    }
    symbol.color = attribute.color;
    symbol.color_index = attribute.color_index;
    if (symbol.size == StyleAttribute(0).size && attribute.color_index == 0) symbol.mode = 0;
    parent->AddChild(new CMlSymbol(op, 0))->SetAttribute(symbol);
  }
  return true;
}

bool CMlLatex::ReadWideCharacter(const std::string& character, const CMlAttribute& attribute, CMlTemplate* parent) {
  int32_t code_point = 0;
  utf8_character(character, 0, code_point);
  // A mathematical bold, italic, script ... letter ("𝐧", as LibreOffice
  // writes bold text) is its letter in that style.
  if (math_alphanumeric letter; decode_math_alphanumeric(code_point, letter)) {
    return ReadStyledLetter(code_point, letter, attribute, parent);
  }
  // A typed alpha or arrow is the symbol its command gives.
  int32_t symbol = find_symbol_by_unicode(code_point);
  if (symbol != -1) return CreateSymbol(symbol, 0, attribute, parent);
  if (get_legacy_char_code(code_point, Platform(), Version()) != 0) {
    return CreateTextCharacter(code_point, attribute, parent);
  }
  // Any other character the East Asian double-byte code page has is a
  // double-byte character (its code, not its UTF-8 bytes) in the locale's
  // font, when a face of the machine can show it.
  const uint16_t dbcs = code_point > 0 && code_point <= 0xFFFF
                            ? vq::platform::unicode_to_dbcs(static_cast<char16_t>(code_point))
                            : 0;
  const bool shown = any_face_holds(static_cast<char32_t>(code_point));
  if (dbcs <= 0xFF || !shown) {
    // Any other character is kept, in the text style as the code page's are,
    // when a face of the machine can show it.
    if (shown) return CreateTextCharacter(code_point, attribute, parent);
    report_warning_number("The Unicode is not supported. Converted to '?'", code_point);
    return ReadText("?", attribute, parent);
  }
  CMlAttribute copy = attribute;
  if (!DefaultFont().empty()) {
    copy.mode = 1;
    copy.font_name = DefaultFont();
    copy.font_index = GetPreference()->FindOrAddFont(DefaultFont(), 1);
  }
  const char bytes[] = {static_cast<char>(dbcs >> 8), static_cast<char>(dbcs & 0xFF)};
  parent->AddChild(new CMlCharacter(std::string(bytes, 2), 1, 0))->SetAttribute(copy);
  return true;
}

bool CMlLatex::CreateTextCharacter(int32_t code_point, const CMlAttribute& attribute, CMlTemplate* parent) {
  parent->AddChild(new CMlUnicode(code_point, 0))->SetAttribute(TextStyleAttribute(attribute));
  GetPreference()->SetTextStyleFont(Platform(), Version());
  return true;
}

bool CMlLatex::ReadStyledLetter(int32_t code_point, const math_alphanumeric& letter, const CMlAttribute& attribute,
                                CMlTemplate* parent) {
  using a = math_alphabet;
  CMlAttribute styled = attribute;
  styled.mode = 1;
  const bool bold = letter.alphabet == a::bold || letter.alphabet == a::bold_italic || letter.alphabet == a::bold_script ||
                    letter.alphabet == a::bold_fraktur || letter.alphabet == a::sans_serif_bold ||
                    letter.alphabet == a::sans_serif_bold_italic;
  const bool italic = letter.alphabet == a::italic || letter.alphabet == a::bold_italic ||
                      letter.alphabet == a::sans_serif_italic || letter.alphabet == a::sans_serif_bold_italic;
  static const struct {
    math_alphabet alphabet;
    int32_t variant;
  } k_variants[] = {{a::script, 34},     {a::bold_script, 34}, {a::fraktur, 35},           {a::bold_fraktur, 35},
                    {a::double_struck, 33}, {a::sans_serif, 36}, {a::sans_serif_bold, 36}, {a::sans_serif_italic, 36},
                    {a::sans_serif_bold_italic, 36}, {a::monospace, 37}};
  const bool alphabets = HasAlphabets();
  int32_t style = italic ? 4 : 1;
  for (const auto& row : k_variants) {
    if (row.alphabet == letter.alphabet && alphabets) styled.variant = row.variant;
  }
  if (bold) style = (style == 1 ? 0 : style) | 2;
  styled.style = style;
  if (letter.base < 128) return ReadText(std::string(1, static_cast<char>(letter.base)), styled, parent);
  // A Greek letter (a digamma) in its weight and slant; no face of the set
  // draws it in a letter alphabet.
  report_alphabet_lost(code_point, styled.variant);
  styled.variant = attribute.variant;
  if (int32_t number = find_symbol_by_unicode(letter.base); number != -1) {
    return CreateSymbol(number, 0, styled, parent, italic && is_upper_greek_symbol(number));
  }
  if (any_face_holds(static_cast<char32_t>(letter.base))) return CreateTextCharacter(letter.base, styled, parent);
  report_warning_number("The Unicode is not supported. Converted to '?'", letter.base);
  return ReadText("?", attribute, parent);
}

bool CMlLatex::CreateSymbol(int32_t number, int32_t value, const CMlAttribute& attribute, CMlTemplate* parent,
                            bool italic) {
  CMlAttribute copy = attribute;
  // No style given follows the character style (an alpha stays italic);
  // written as 0 it would be upright.
  if (copy.style == 0) copy.style = -1;
  if (italic) {
    copy.style = (copy.style == -1 ? 0 : copy.style) | 4;
    copy.mode = 1;
  }
  if (copy.mode == 1) {
    int style = 0;
    if (is_upper_greek_symbol(number)) style = 4;
    if (is_lower_greek_symbol(number)) style = 3;
    // A Greek letter's own style gives its slant, unless a slanted one is
    // asked for ("\\varGamma"); a bold small letter keeps its slant in the
    // bold face ("\\boldsymbol{\\mu}").
    if (!italic && (style == 4 || (style == 3 && !has_bits(copy.style, 2)))) copy.style = without_bits(copy.style, 4);
    const CMlAttribute& entry = StyleAttribute(style);
    if (copy.MatchesStyle(entry) && copy.nudge_x == 0 && copy.nudge_y == 0) {
      copy.mode = 0;
    } else {
      if (copy.size == entry.size) copy.size = -1;
      if (copy.style == entry.style) copy.style = -1;
    }
  }
  parent->AddChild(new CMlSymbol(number, value))->SetAttribute(copy);
  return true;
}

void CMlLatex::SizeIntegralSign(CMlBase* node) const {
  // TeX's displayed integral is twice as tall as its integral in text.
  auto* integral = dynamic_cast<CMlIntegral*>(node);
  if (integral != nullptr && DisplayStyle() && script_depth_ == 0) integral->SetStretchySign();
}

bool CMlLatex::ReadSymbol(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                          int level, const LatexOperand* following, bool* consumed) {
  if (consumed != nullptr) *consumed = false;
  CMlTemplate* operand =
      AddLargeOperator(command.name, find_integral_by_latex, find_big_operator_by_latex, attribute, parent);
  if (operand != nullptr) {
    SizeIntegralSign(operand->GetParent());
    if (following == nullptr) return true;
    if (consumed != nullptr) *consumed = true;
    return ReadOperand(*following, attribute, operand, level);
  }
  if (command.name == "\\not") return ReadNegation(command, attribute, parent, level, following, consumed);
  if (const latex_text_accent* accent = find_latex_text_accent(command.name)) {
    return ReadTextAccent(*accent, attribute, parent, level, following, consumed);
  }
  if (const char32_t letter = find_latex_text_letter(command.name); letter != 0) {
    std::string utf8;
    vq::platform::append_utf8(utf8, letter);
    return ReadWideCharacter(utf8, attribute, parent);
  }
  if (command.name == "\\dots") return ReadDots(attribute, parent, following);
  int32_t number = find_symbol_by_latex(latex_symbol_name(command.name.c_str()));
  if (number != -1) return CreateSymbol(number, 0, attribute, parent);
  if (ReadNamedCharacter(command.name, attribute, parent)) return true;
  for (const latex_alias_row& row : latex_italic_capital_table()) {
    if (command.name == row.alias) return CreateSymbol(find_symbol_by_latex(row.command), 0, attribute, parent, true);
  }
  // A command the reader does not know is left out, and named; the groups
  // after it are its arguments and go with it (the caller skips them).
  report_warning(command.name, "The Command was ignored");
  arguments_left_out_ = true;
  return true;
}

bool CMlLatex::ReadTextAccent(const latex_text_accent& accent, const CMlAttribute& attribute, CMlTemplate* parent,
                              int level, const LatexOperand* following, bool* consumed) {
  // The accent takes the element after it, with that element's scripts.
  const LatexCommand* base = following != nullptr ? following->element : nullptr;
  std::string text;
  if (!latex_accent_over(accent, base, text)) {
    // Over anything but letters: the element, then the combining mark.
    if (consumed != nullptr) *consumed = true;
    std::string mark;
    vq::platform::append_utf8(mark, accent.mark);
    return ReadOperand(*following, attribute, parent, level) && ReadText(mark, attribute, parent);
  }
  if (base == nullptr) return ReadText(text, attribute, parent);
  if (consumed != nullptr) *consumed = true;
  LatexCommand accented;
  accented.code = 1;
  accented.name = std::move(text);
  LatexOperand operand = *following;
  operand.element = &accented;
  return ReadOperand(operand, attribute, parent, level);
}

bool CMlLatex::ReadDots(const CMlAttribute& attribute, CMlTemplate* parent, const LatexOperand* following) {
  // amsmath's "\\dots" looks at what follows it: before a binary sign or a
  // relation the dots are centred ("a_1 + \\dots + a_n"), else on the baseline.
  int32_t next = -1;
  if (following != nullptr && following->subscript == nullptr && following->superscript == nullptr) {
    const LatexCommand& element = *following->element;
    if (element.code == 24) next = find_operator_symbol_by_char(element.name);
    if (element.code == 23) next = find_symbol_by_latex(latex_symbol_name(element.name.c_str()));
  }
  const int32_t spacing = next == -1 ? ordinary : ceqn_table::get_symbol(next).spacing_class;
  const bool centred = spacing == binary_operator || spacing == relation;
  return CreateSymbol(find_symbol_by_latex(centred ? "\\cdots" : "\\ldots"), 0, attribute, parent);
}

bool CMlLatex::ReadNamedCharacter(const std::string& name, const CMlAttribute& attribute, CMlTemplate* parent) {
  const latex_character_row* row = find_latex_character(name);
  if (row == nullptr) return false;
  if (row->text != nullptr) return ReadText(row->text, attribute, parent);
  if (int32_t number = find_symbol_by_unicode(row->code_point); number != -1) {
    return CreateSymbol(number, 0, attribute, parent);
  }
  std::string utf8;
  vq::platform::append_utf8(utf8, static_cast<char32_t>(row->code_point));
  return ReadWideCharacter(utf8, attribute, parent);
}

bool CMlLatex::ReadNegation(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                            int level, const LatexOperand* following, bool* consumed) {
  // "\\not" slashes the relation after it: the negated relation where one
  // exists, else the relation struck through.
  const LatexCommand* relation = following != nullptr && following->subscript == nullptr &&
                                         following->superscript == nullptr && following->primes == 0
                                     ? following->element
                                     : nullptr;
  if (relation == nullptr || (relation->code != 23 && relation->code != 24 && relation->code != 1)) {
    report_warning(command.name, "The Command was ignored");
    return true;
  }
  if (consumed != nullptr) *consumed = true;
  const std::string name = relation->code == 1 ? trim_text(relation->name) : relation->name;
  for (const latex_alias_row& row : latex_negation_table()) {
    if (name != row.alias) continue;
    if (int32_t number = find_symbol_by_latex(row.command); number != -1) {
      return CreateSymbol(number, 0, attribute, parent);
    }
    if (ReadNamedCharacter(row.command, attribute, parent)) return true;
  }
  auto* strike = parent->AddChild(new CMlThrough(21, -1));
  strike->SetAttribute(attribute);
  return ReadOneElement(*relation, attribute, strike->GetBox(), level);
}

bool CMlLatex::ReadTrigon(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent) {
  CMlAttribute copy = OwnStyle(attribute, k_function_style);
  std::string name = command.name.substr(1);
  if (name == "liminf" || name == "limsup") {
    // "lim", TeX's thin space, "inf" or "sup".
    if (!ReadText("lim", copy, parent)) return false;
    AddSpaces(3.0 / 18, parent);
    return ReadText(name.substr(3), copy, parent);
  }
  return ReadText(name, copy, parent);
}

bool CMlLatex::ReadMod(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level) {
  CMlAttribute copy = Upright(attribute);
  if (command.name == "\\bmod") {
    parent->AddChild(new CMlSpace(5));
    if (!ReadText("mod", copy, parent)) return false;
    parent->AddChild(new CMlSpace(5));
    return true;
  }
  // TeX sets "\\pmod", "\\mod" and "\\pod" a quad away from what stands before them.
  if (int32_t quad = find_space_by_latex("\\quad", Platform(), Version()); quad != -1 && parent->GetChildCount() > 0) {
    parent->AddChild(new CMlSpace(quad));
  }
  const bool parenthesised = command.name != "\\mod";
  if (parenthesised && !ReadText("(", attribute, parent)) return false;
  if (command.name != "\\pod") {
    if (!ReadText("mod", copy, parent)) return false;
    parent->AddChild(new CMlSpace(5));
  }
  return ReadElements(argument(command, 0), attribute, parent, level, 0, 0) &&
         (!parenthesised || ReadText(")", attribute, parent));
}

bool CMlLatex::ReadOperatorName(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                                int level) {
  return ReadElements(argument(command, 0), OwnStyle(attribute, k_function_style), parent, level, 0, 0);
}

bool CMlLatex::ReadVerbatim(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent) {
  CMlAttribute copy = attribute;
  copy.style = 1;
  return ReadText(argument(command, 0), copy, parent);
}

uint32_t CMlLatex::ParseRgb(const std::string& text, bool fractions) {
  // Model "rgb" gives fractions of 1, model "RGB" whole numbers up to 255;
  // each component is rounded and held within one byte.
  uint32_t rgb = 0;
  size_t begin = 0;
  for (int i = 0; i < 3; ++i) {
    size_t end = begin == std::string::npos ? std::string::npos : text.find(',', begin);
    double value = 0;
    if (begin != std::string::npos) {
      std::string piece = trim_text(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
      vq::platform::parse_double_prefix(piece, value);
    }
    double scaled = fractions ? value * 255.0 : value;
    uint32_t byte = scaled > 0 ? static_cast<uint32_t>(std::lround(std::min(scaled, 255.0))) : 0;
    rgb = (rgb << 8) | byte;
    begin = end == std::string::npos ? std::string::npos : end + 1;
  }
  return rgb;
}

bool CMlLatex::ReadColor(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level) {
  std::string color = argument(command, 0);
  if (!color.empty() && color[0] == '{') {
    size_t position = 0;
    color = GetBracketGroup(2, color, position);
  }
  for (char& c : color) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  uint32_t rgb = 0;
  if (!command.options.empty()) {
    const std::string& model = command.options.front();
    if (model == "rgb" || model == "RGB") rgb = ParseRgb(color, model == "rgb");
  } else {
    for (const latex_color_row& row : latex_color_table()) {
      if (color == row.name) rgb = row.rgb;
    }
  }
  CMlAttribute copy = attribute;
  copy.color = rgb;
  copy.color_index = GetPreference()->FindOrAddColor(rgb, 1, Platform());
  return ReadElements(argument(command, 1), copy, parent, level, 0, 0);
}
