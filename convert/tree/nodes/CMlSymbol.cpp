/*
 * Writes symbols, known by their number in the symbol tables, and characters known by their
 * Unicode code point. Each writer asks a lookup table for the text of its format, and a result of
 * "?" means the table has none. MathML then shows a question mark, while the text formats report a
 * warning and leave the character out or, in LaTeX, put a comment in its place if the settings ask
 * for it. Both classes share one helper for the MathML token, which adds just the style attributes
 * that differ from the inherited ones.
 */
#include "convert/tree/nodes/CMlCharacter.h"
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/settings/CMlPreference.h"
#include "convert/tree/settings/conversion_state.h"
#include "convert/tree/tables/extended_char_lookup.h"
#include "convert/tree/tables/symbol_lookup.h"
#include "convert/tree/xml/markup_document.h"
#include "platform/codepage.h"
#include "platform/number_format.h"

namespace {

constexpr const char* k_symbol_not_converted = "The Symbol was not converted";

// A symbol or Unicode token: "ci" with the content flag, else "mo"; an empty
// "mi" inside with the content flag when any style differs; then the
// differing style attributes and the entity.
void write_token(const CMlBase& node, const std::string& entity, int32_t spacing, markup_document& doc,
                 markup_element& parent, uint8_t content) {
  markup_element target = open_token_spacing(parent, spacing, content, doc);
  markup_element token = doc.CreateElement(content == 1 ? "ci" : "mo");
  target.AppendChild(token);
  bool color = false, size = false, style = false;
  // Sets a flag for each property that differs from what the node inherits, so a symbol in the
  // surrounding style gets no attributes.
  node.CompareWithInherited(color, size, style, false);
  if (content == 1 && (color || size || style)) token.AppendChild(doc.CreateElement("mi"));
  std::string variant = node.GetVariantText();
  // Differing is not enough: a style or colour of 0 counts as unset and is not written.
  if (style && node.Attribute().style != 0 && !variant.empty()) token.SetAttribute("mathvariant", variant);
  if (size) token.SetAttribute("mathsize", node.GetSizeText());
  if (color && node.Attribute().color != 0) token.SetAttribute("mathcolor", node.GetColorText());
  // The entity is appended last so that it follows the empty "mi", if there is one.
  CMlBase::AppendEntity(entity, doc, token);
}

// A code point that stands for a character (not 0, a surrogate or beyond
// U+10FFFF).
bool is_character(int32_t code_point) {
  // The surrogates U+D800 to U+DFFF are excluded because they are halves of UTF-16 pairs and
  // cannot stand in XML or UTF-8 on their own.
  return code_point > 0 && code_point <= 0x10FFFF && (code_point < 0xD800 || code_point > 0xDFFF);
}

}  // namespace

CMlSymbol::CMlSymbol(int32_t number, int32_t token_spacing)
    : CMlBase(cml_symbol), number_(number), token_spacing_(token_spacing) {}

void CMlSymbol::WriteVqf(const ImportSettings& settings, std::string& out) {
  conversion_state& state = get_conversion_state();
  // The largest known number itself still counts as known. Beyond it the node's own attributes are
  // changed, not a copy, so anything written from this node afterwards sees the new colour too.
  if (number_ > state.current_max_symbol_number) {
    // Written as a "?" of its own colour, so the style must be written too.
    Attribute().mode = 1;
    Attribute().color = state.unknown_symbol_color;
    // The colour index refers to the preference's colour list, so the colour is looked up or added
    // there before the attributes are written. With no current preference the index stays as it
    // was.
    if (state.current_preference != nullptr) {
      Attribute().color_index = state.current_preference->FindOrAddColor(state.unknown_symbol_color, 1,
                                                                         settings.Platform);
    }
    out += "\\C";
    out += GenerateVqfAttribute(settings, 0, true);
    out += "(?)";
    return;
  }
  out += "\\S";
  out += GenerateVqfAttribute(settings, 0, true);
  out += '(';
  out += vq::platform::format_int(number_);
  out += ')';
}

bool CMlSymbol::GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t,
                               const MathMLExportSettings& options) {
  std::string entity = get_symbol_entity(number_, options.MathMLExpEntity);
  // A missing symbol does not fail the export: the token is written with a question mark and the
  // call returns true. The warning is reported whatever the settings, and the comment in the
  // markup is optional and goes in before the token.
  if (entity == "?") {
    const char* text = "The Symbol is not supported. Converted to '?'";
    entity = "#x003F";
    if (options.MathExpWarningComment == 1) AppendNumberComment(text, number_, doc, parent);
    report_warning_number(text, number_);
  }
  write_token(*this, entity, token_spacing_, doc, parent, content);
  return true;
}

std::string CMlSymbol::GenerateLatex(const LatexExportSettings& settings) {
  uint32_t needed = 0;
  std::string command = get_symbol_latex(number_, settings.LaTeXExpPackages, needed);
  // The operator characters are a second source, tried when the symbol table has no command. The
  // MediaWiki test follows both, so it also applies to what the second source found.
  if (command == "?") command = get_operator_char(number_);
  if (settings.LatexKind == 2 && is_text_latex_command(command)) command = "?";
  if (command == "?") {
    std::string message = vq::platform::format_int(number_);
    // The advice rests on the package bits that the table lookup left in needed, and it is added
    // for kinds 0 and 1 alone.
    if (settings.LatexKind == 0 || settings.LatexKind == 1) message += GetPackageAdvice(needed);
    report_warning(k_symbol_not_converted, message);
    return settings.LaTeXExpWarningComment == 1
               ? MakeLatexComment(k_symbol_not_converted, message, settings.LineEnd)
               : std::string();
  }
  return ApplyLatexStyle(SeparateFromCommandWord(command), settings);
}

std::string CMlSymbol::GenerateAsciiMath(const AsciiMathExportSettings&) {
  std::string text = get_symbol_asciimath(number_);
  if (text == "?") {
    report_warning_number(k_symbol_not_converted, number_);
    text.clear();
  }
  // The blanks keep the name from running into its neighbours. A symbol without a name leaves two
  // blanks.
  return " " + text + " ";
}

std::string CMlSymbol::GenerateQuery(const AsciiMathExportSettings&) {
  std::string text = get_symbol_query(number_);
  if (text == "?") {
    report_warning_number(k_symbol_not_converted, number_);
    text.clear();
  }
  return " " + text + " ";
}

std::string CMlSymbol::GenerateMathSpeech(const SpeechExportSettings& settings) {
  std::string text = get_symbol_speech(number_, GetSpeechJoiner(settings));
  if (text == "?") {
    report_warning_number(k_symbol_not_converted, number_);
    // Empty, with no blanks, because the row that joins the speech skips empty words and sets its
    // own separator.
    return {};
  }
  return SpaceSpeechWord(text, settings, 0);
}

CMlUnicode::CMlUnicode(int32_t code_point, int32_t token_spacing)
    : code_point_(code_point), token_spacing_(token_spacing) {}

// The code point is written whatever its value, with no upper bound as there is for symbol
// numbers.
void CMlUnicode::WriteVqf(const ImportSettings& settings, std::string& out) {
  out += "\\u";
  out += GenerateVqfAttribute(settings, 0, true);
  out += '(';
  out += vq::platform::format_int(code_point_);
  out += ')';
}

bool CMlUnicode::GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t,
                                const MathMLExportSettings& options) {
  std::string entity = get_extended_char_entity(code_point_, options.MathMLExpEntity);
  // A character the tables do not name is written as itself.
  if (entity == "?" && is_character(code_point_)) entity = numeric_entity_text(code_point_);
  if (entity == "?") {
    const char* text = "The Unicode is not supported. Converted to '?'";
    entity = "#x003F";
    if (options.MathExpWarningComment == 1) AppendNumberComment(text, code_point_, doc, parent);
    report_warning_number(text, code_point_);
  }
  write_token(*this, entity, token_spacing_, doc, parent, content);
  return true;
}

std::string CMlUnicode::GenerateLatex(const LatexExportSettings& settings) {
  const char* item = "The Unicode was not converted";
  uint32_t needed = 0;
  std::string command = get_extended_char_latex(code_point_, settings.LaTeXExpPackages, needed);
  bool found = command != "?";
  // Kind 1 alone writes the command found. With another kind a found character still goes on to
  // the warning below.
  if (found && settings.LatexKind == 1) {
    return ApplyLatexStyle(SeparateFromCommandWord(command), settings);
  }
  // In AMS LaTeX a character no table names (not one whose command needs a
  // package) is written as itself in text, as the code page's characters
  // are: pdflatex's UTF-8 input takes the Latin ones, a Unicode TeX all, and
  // the LaTeX import reads it back.
  if (!found && needed == 0 && settings.LatexKind == 1 && is_character(code_point_)) {
    // The character goes in as UTF-8 bytes inside \text. If code point 233 were in no table and
    // needed no package, it would come out as \text{é}.
    std::string text = "\\text{";
    vq::platform::append_utf8(text, static_cast<char32_t>(code_point_));
    return ApplyLatexStyle(text + "}", settings);
  }
  // A found character has already returned for kind 1, so what remains of that kind was not found
  // and keeps its bits. Every other kind gets the extra bit, which reaches the message through the
  // package advice for kind 0.
  if (!(settings.LatexKind == 1 && !found)) needed |= 0x1;
  std::string message = vq::platform::format_int(code_point_);
  if (settings.LatexKind == 0 || settings.LatexKind == 1) message += GetPackageAdvice(needed);
  report_warning(item, message);
  return settings.LaTeXExpWarningComment == 1 ? MakeLatexComment(item, message, settings.LineEnd) : std::string();
}

// AsciiMath, query text and speech share one table, so a character gives the same text in each.
// Unlike a symbol it gets no blanks around it, and an unknown one gives an empty string after the
// warning.
std::string CMlUnicode::ExtendedText(const char*) {
  std::string text = get_extended_char_asciimath(code_point_);
  if (text == "?") {
    report_warning_number("The Unicode was not converted", code_point_);
    return {};
  }
  return text;
}

std::string CMlUnicode::GenerateAsciiMath(const AsciiMathExportSettings&) { return ExtendedText("AsciiMath"); }
std::string CMlUnicode::GenerateQuery(const AsciiMathExportSettings&) { return ExtendedText("query"); }
std::string CMlUnicode::GenerateMathSpeech(const SpeechExportSettings&) { return ExtendedText("speech"); }
