/*
 * Turns marks over or under a box into MathML, Vqf, LaTeX, AsciiMath, query and speech text. Each
 * writer asks its box for the box's own text or markup and puts the mark around it, so nesting is
 * handled by recursion. The first class finds its texts in one table by kind and glyph together.
 * The labelled class has LaTeX for two pairs and only a warning in AsciiMath, query and speech.
 * The wide accent class goes by a symbol number and keeps its box in every format, even when the
 * accent is reported as not converted.
 */
#include "convert/tree/nodes/CMlUnderOver.h"

#include "convert/tree/nodes/node_warnings.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/tables/code_point_lookup.h"
#include "convert/tree/tables/symbol_lookup.h"
#include "convert/tree/xml/markup_document.h"
#include "platform/number_format.h"

namespace {

// The MathML character of a stretchy glyph; a glyph without one leaves its
// operator empty, with a warning, and the rest of the equation is written.
std::string glyph_character(int32_t glyph, int entity_mode) {
  // The lookup answers "?" for a glyph it does not know. That becomes "" here, so a caller tests
  // for empty before it appends an entity.
  std::string entity = get_glyph_entity(glyph, entity_mode);
  if (entity != "?") return entity;
  report_warning_number("The stretchy glyph is not supported. Left out", glyph);
  return {};
}

// What the LaTeX command depends on. GenerateLatex turns ams_rule into bit 0x1 and mnsymbol_rule
// into bit 0x80 of LaTeXExpPackages; no_rule needs neither.
enum package_rule { no_rule, ams_rule, mnsymbol_rule };

// What each format writes for a (kind, glyph): a LaTeX command before {X}
// (null: a warning with `message`), its package rule, AsciiMath (null:
// warning), the query glyph G (null: none) and the speech word (null: warning).
struct under_over_row {
  int32_t kind;
  int32_t glyph;
  const char* latex;
  const char* latex_close;
  package_rule rule;
  const char* asciimath;
  const char* query;
  const char* speech;
  // Must be set in every row: the warning paths build a std::string from it without a null test.
  const char* message;
};

// clang-format off
constexpr under_over_row k_rows[] = {
    {43, 29, "\\underleftarrow", "", ams_rule, nullptr, "\\[LeftArrow]", "left arrow", "under left arrow"},
    {43, 30, "\\underrightarrow", "", ams_rule, nullptr, "\\[RightArrow]", "right arrow", "under right arrow"},
    {43, 31, "\\underleftrightarrow", "", ams_rule, nullptr, "\\[LeftRightArrow]", "right left arrow", "under left right arrow"},
    {43, 52, nullptr, "", no_rule, nullptr, "\\[DownLeftVector]", nullptr, "under left down harpoon"},
    {43, 54, nullptr, "", no_rule, nullptr, "\\[DownRightVector]", nullptr, "under right down harpoon"},
    {44, 29, "\\overleftarrow", "", no_rule, nullptr, "\\[LeftArrow]", "left arrow", "over left arrow"},
    {44, 30, "\\overrightarrow", "", no_rule, "vec", "\\[RightArrow]", "right arrow", "over right arrow"},
    {44, 31, "\\overleftrightarrow", "", ams_rule, nullptr, "\\[LeftRightArrow]", "right left arrow", "over left right arrow"},
    {44, 51, "\\overleftharpoon", "", mnsymbol_rule, nullptr, "\\[LeftVector]", nullptr, "over left harpoon up"},
    {44, 53, "\\overrightharpoon", "", mnsymbol_rule, nullptr, "\\[RightVector]", nullptr, "over right harpoon up"},
    {45, 16, "\\underbrace", "", no_rule, nullptr, nullptr, "under curly bracket", "under brace"},
    {45, 18, nullptr, "", no_rule, nullptr, nullptr, "under bracket", "under bracket"},
    {45, 20, nullptr, "", no_rule, nullptr, nullptr, "under parenthesis", "under parenthesis"},
    {45, 23, "\\underline", "", no_rule, "ul", nullptr, "bar", "under line"},
    {45, 25, "\\underline{\\underline", "}", no_rule, nullptr, nullptr, nullptr, "under double line"},
    {46, 15, "\\overbrace", "", no_rule, nullptr, nullptr, "over curly bracket", "over brace"},
    {46, 17, nullptr, "", no_rule, nullptr, nullptr, "over bracket", "over bracket"},
    {46, 19, nullptr, "", no_rule, nullptr, nullptr, "over parenthesis", "over parentheses"},
    {46, 23, "\\overline", "", no_rule, "bar", nullptr, "bar", "over line"},
    {46, 25, "\\overline{\\overline", "}", no_rule, nullptr, nullptr, nullptr, "over double line"},
    {46, 41, "\\widetilde", "", no_rule, nullptr, nullptr, "tilda", "over tilde"},
    {46, 42, "\\widehat", "", no_rule, "hat", nullptr, "hat", "over hat"},
};
// clang-format on

const under_over_row* find_row(int32_t kind, int32_t glyph) {
  for (const auto& row : k_rows) {
    if (row.kind == kind && row.glyph == glyph) return &row;
  }
  // Null means the pair has no row. The callers then take their message from
  // under_over_fallback_message, which needs the glyph alone.
  return nullptr;
}

// Kinds 43 and 45 put the mark under the box, 44 and 46 over it. For a kind outside this range the
// MathML writer succeeds without output and the text writers return "" without a warning; WriteVqf
// does not ask.
bool known_kind(int32_t kind) { return kind >= 43 && kind <= 46; }

}  // namespace

// Used when no message fits the exact pair. In the two listed ranges, 69 to 78 and 83 to 90, odd
// glyphs are under and even ones over: 69 gives "under variable" and 70 "over variable". Glyphs 79
// to 82 lie between them and take the default.
std::string under_over_fallback_message(int32_t glyph) {
  switch (glyph) {
    case 69: case 71: case 73: case 75: case 77: case 83: case 85: case 87: case 89: return "under variable";
    case 70: case 72: case 74: case 76: case 78: case 84: case 86: case 88: case 90: return "over variable";
    default: return "under-over variable";
  }
}

// The base class receives cml_under_over as the node's kind, while kind_ keeps the separate
// number, 43 to 46, that the writers test.
CMlUnderOver::CMlUnderOver(int32_t kind, int32_t glyph) : CMlTemplate(cml_under_over), kind_(kind), glyph_(glyph) {
  box_ = AddChild(new CMlBox());
}

// Returns false only when the box fails; an unknown kind or glyph counts as success, so the rest
// of the equation is still written. Kind 44 with glyph 30 gives a mover that holds the box and
// then an mo with the arrow.
bool CMlUnderOver::GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t,
                                  const MathMLExportSettings& options) {
  // Looked up before the kind test, so an unsupported glyph is reported even when the kind then
  // writes nothing.
  const std::string entity = glyph_character(glyph_, options.MathMLExpEntity);
  if (!known_kind(kind_)) return true;
  markup_element target = OpenStyle(parent, content, doc);
  markup_element element = doc.CreateElement(kind_ == 43 || kind_ == 45 ? "munder" : "mover");
  target.AppendChild(element);
  element.SetAttribute("accent", "true");
  // The box has to go in before the mo: munder and mover take their first child as the base and
  // the second as the mark. On failure the elements appended so far stay in the parent.
  if (!WriteBox(box_, doc, element, options)) return false;
  markup_element mo = doc.CreateElement("mo");
  element.AppendChild(mo);
  // Without an entity the mo stays empty but present, since munder and mover require two children.
  if (!entity.empty()) AppendEntity(entity, doc, mo);
  return true;
}

// Kind 44 with glyph 30 gives \T, the template attributes, (44){, the box, \V, the glyph
// attributes and (30)}. Both numbers are written as they are, without a table lookup, so pairs
// that the other writers reject keep their values here.
void CMlUnderOver::WriteVqf(const ImportSettings& settings, std::string& out) {
  using vq::platform::format_int;
  out += "\\T";
  out += GenerateVqfTemplateAttribute(settings);
  out += '(';
  out += format_int(kind_);
  out += "){";
  box_->WriteVqf(settings, out);
  out += "\\V";
  out += GenerateVqfAttribute(settings, 1, true);
  out += '(';
  out += format_int(glyph_);
  out += ")}";
}

// The tests run from "no such pair" over "no command" to "command not allowed by the settings",
// and each returns its own warning text without visiting the box.
std::string CMlUnderOver::GenerateLatex(const LatexExportSettings& settings) {
  if (!known_kind(kind_)) return {};
  const under_over_row* row = find_row(kind_, glyph_);
  if (row == nullptr) return latex_not_converted(under_over_fallback_message(glyph_), settings);
  if (row->latex == nullptr) return latex_not_converted(row->message, settings);
  bool plain = settings.LatexKind == 0 || settings.LatexKind == 1;
  // Outside LatexKind 0 and 1 the package settings are not consulted: a command with a package
  // rule is refused whatever LaTeXExpPackages holds, and so is glyph 41, whose row has no rule.
  if (!plain && (row->rule != no_rule || glyph_ == 41)) return latex_not_converted(row->message, settings);
  if (plain && row->rule != no_rule) {
    // For (44, 51) the rule is mnsymbol_rule and the bit 0x80. With LaTeXExpPackages 0x1 the test
    // below gives 0, so the warning with the package advice replaces \overleftharpoon.
    uint32_t bit = row->rule == ams_rule ? 0x1 : 0x80;
    if ((settings.LaTeXExpPackages & bit) == 0) {
      return latex_not_converted(std::string(row->message) + GetPackageAdvice(bit), settings);
    }
  }
  return ApplyLatexStyle(row->latex + WrapArgument(box_->GenerateLatex(settings), 1) + row->latex_close, settings);
}

// A row with a text puts it before the parenthesized box, as "hat" for (46, 42). A null text warns
// and returns "", so the box is left out too.
std::string CMlUnderOver::GenerateAsciiMath(const AsciiMathExportSettings& settings) {
  if (!known_kind(kind_)) return {};
  const under_over_row* row = find_row(kind_, glyph_);
  if (row == nullptr) return warn_not_converted(under_over_fallback_message(glyph_));
  if (row->asciimath == nullptr) return warn_not_converted(row->message);
  return row->asciimath + Parenthesize(box_->GenerateAsciiMath(settings));
}

std::string CMlUnderOver::GenerateQuery(const AsciiMathExportSettings& settings) {
  if (!known_kind(kind_)) return {};
  const under_over_row* row = find_row(kind_, glyph_);
  // Braces, brackets, bars and accents have no query form, so these two kinds warn even when a row
  // exists; the row only supplies a better message.
  if (kind_ == 45 || kind_ == 46) {
    return warn_not_converted(row != nullptr ? row->message : under_over_fallback_message(glyph_));
  }
  // From here on the kind is 43 or 44. An unknown glyph is reported but the box is still written,
  // with an empty second argument. Kind 43 with glyph 30 and a box x gives
  // UnderScript[x,\[RightArrow]].
  std::string g = row != nullptr && row->query != nullptr ? row->query : "";
  if (row == nullptr) warn_not_converted(under_over_fallback_message(glyph_));
  return std::string(kind_ == 43 ? "UnderScript[" : "OverScript[") + TrimBlanks(box_->GenerateQuery(settings)) + "," +
         g + "]";
}

std::string CMlUnderOver::GenerateMathSpeech(const SpeechExportSettings& settings) {
  if (!known_kind(kind_)) return {};
  const under_over_row* row = find_row(kind_, glyph_);
  if (row == nullptr) return warn_not_converted(under_over_fallback_message(glyph_));
  if (row->speech == nullptr) return warn_not_converted(row->message);
  bool under = kind_ == 43 || kind_ == 45;
  auto W = [&](const char* word, int side) { return SpaceSpeechWord(word, settings, side); };
  // The parts are spoken in the order opening word, box, position, mark, closing. For (46, 42) and
  // a box x that is overscript, x, over, hat, and then "end overscript" or a comma, as
  // speech_closing decides.
  return W(under ? "underscript" : "overscript", 2) + box_->GenerateMathSpeech(settings) + W(under ? "under" : "over", 3) +
         W(row->speech, 0) + speech_closing(under ? "end underscript" : "end overscript", settings);
}

// The base class is built by its default constructor, so its node kind is cml_other; the number in
// kind_ is known only to this class.
CMlUpperLowerHorizontal::CMlUpperLowerHorizontal(int32_t kind, int32_t glyph) : kind_(kind), glyph_(glyph) {
  // The main box is added first, which makes it child 0 and the label child 1.
  main_ = AddChild(new CMlBox());
  label_ = AddChild(new CMlBox());
}

// The text for the exact pair when the table has one, else the general text for the glyph. It
// records nothing itself; the callers pass it on to the warning functions.
std::string CMlUpperLowerHorizontal::Message() const {
  static const struct {
    int32_t kind, glyph;
    const char* message;
  } k_messages[] = {{3, 15, "horizontal over brace"},   {3, 17, "horizontal over bracket"},
                    {3, 19, "horizontal over parentheses"}, {4, 16, "horizontal upder brace"},
                    {4, 18, "horizontal under bracket"}, {4, 20, "horizontal under parentheses"}};
  for (const auto& m : k_messages) {
    if (m.kind == kind_ && m.glyph == glyph_) return m.message;
  }
  return under_over_fallback_message(glyph_);
}

// Nests two elements of the same name: the inner one joins the main box and the brace, the outer
// one sets the label on that pair. Kind 3 gives mover(mover(main, mo), label), and any other kind
// uses munder.
bool CMlUpperLowerHorizontal::GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t,
                                             const MathMLExportSettings& options) {
  const std::string entity = glyph_character(glyph_, options.MathMLExpEntity);
  const char* name = kind_ == 3 ? "mover" : "munder";
  markup_element target = OpenStyle(parent, content, doc);
  markup_element outer = doc.CreateElement(name);
  target.AppendChild(outer);
  markup_element inner = doc.CreateElement(name);
  outer.AppendChild(inner);
  if (!WriteBox(main_, doc, inner, options)) return false;
  markup_element mo = doc.CreateElement("mo");
  inner.AppendChild(mo);
  if (!entity.empty()) AppendEntity(entity, doc, mo);
  // The label comes last because it is the outer element's script; its success is the result of
  // the whole method.
  return WriteBox(label_, doc, outer, options);
}

void CMlUpperLowerHorizontal::WriteVqf(const ImportSettings& settings, std::string& out) {
  using vq::platform::format_int;
  out += "\\T";
  out += GenerateVqfTemplateAttribute(settings);
  out += '(';
  out += format_int(kind_);
  out += "){";
  // This method writes no separator between the two boxes, so their order alone tells the main box
  // from the label.
  main_->WriteVqf(settings, out);
  label_->WriteVqf(settings, out);
  out += "\\V";
  out += GenerateVqfAttribute(settings, 1, true);
  out += '(';
  out += format_int(glyph_);
  out += ")}";
}

std::string CMlUpperLowerHorizontal::GenerateLatex(const LatexExportSettings& settings) {
  // Only the curly braces, (3, 15) and (4, 16), have a LaTeX form. Other pairs leave here, before
  // either box is visited.
  bool brace = (kind_ == 3 && glyph_ == 15) || (kind_ == 4 && glyph_ == 16);
  if (!brace) return latex_not_converted(Message(), settings);
  std::string M = WrapArgument(main_->GenerateLatex(settings), 1);
  std::string L = WrapArgument(label_->GenerateLatex(settings), 1);
  bool mediawiki = settings.LatexKind == 2;
  std::string text;
  if (kind_ == 3) {
    text = mediawiki ? "\\overset" + L + "{\\overbrace" + M + "}" : "\\mathop{\\overbrace" + M + "}\\limits^" + L;
  } else {
    text = mediawiki ? "\\underset" + L + "{\\underbrace" + M + "}" : "\\mathop{\\underbrace" + M + "}\\limits_" + L;
  }
  return ApplyLatexStyle(text, settings);
}

// The boxes are not visited here, nor in the query and speech writers below: each records one
// warning for the pair and returns "".
std::string CMlUpperLowerHorizontal::GenerateAsciiMath(const AsciiMathExportSettings&) {
  return warn_not_converted(Message());
}
std::string CMlUpperLowerHorizontal::GenerateQuery(const AsciiMathExportSettings&) {
  return warn_not_converted(Message());
}
std::string CMlUpperLowerHorizontal::GenerateMathSpeech(const SpeechExportSettings&) {
  return warn_not_converted(Message());
}

CMlWide::CMlWide(int32_t symbol) : symbol_(symbol) { box_ = AddChild(new CMlBox()); }

bool CMlWide::GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t,
                             const MathMLExportSettings& options) {
  std::string entity = get_symbol_entity(symbol_, options.MathMLExpEntity);
  markup_element target = OpenStyle(parent, content, doc);
  markup_element over = doc.CreateElement("mover");
  target.AppendChild(over);
  if (!WriteBox(box_, doc, over, options)) return false;
  markup_element style = doc.CreateElement("mstyle");
  over.AppendChild(style);
  // The mstyle gives the named space thickmathspace a new width, and the mo uses that name for the
  // space on both sides. The mo has to stay inside this element for the new width to reach it.
  style.SetAttribute("thickmathspace", "100%");
  markup_element mo = doc.CreateElement("mo");
  style.AppendChild(mo);
  mo.SetAttribute("accent", "true");
  mo.SetAttribute("lspace", "thickmathspace");
  mo.SetAttribute("rspace", "thickmathspace");
  AppendEntity(entity, doc, mo);
  return true;
}

void CMlWide::WriteVqf(const ImportSettings& settings, std::string& out) {
  using vq::platform::format_int;
  out += "\\T";
  out += GenerateVqfTemplateAttribute(settings);
  // The kind is a constant because this class stands for one template only. The symbol follows
  // under \VS, where the glyph classes above write \V.
  out += "(53){";
  box_->WriteVqf(settings, out);
  out += "\\VS";
  out += GenerateVqfAttribute(settings, 1, true);
  out += '(';
  out += format_int(symbol_);
  out += ")}";
}

std::string CMlWide::GenerateLatex(const LatexExportSettings& settings) {
  // Built first because every path below needs it, the warning included. Symbol 523 with a box x
  // gives \widehat{x}.
  std::string X = WrapArgument(box_->GenerateLatex(settings), 1);
  if (symbol_ == 523) return ApplyLatexStyle("\\widehat" + X, settings);
  if (symbol_ == 525) return ApplyLatexStyle("\\stackrel\\bigtriangleup" + X, settings);
  // Any other symbol stands over the box when LaTeX has a command for it.
  uint32_t needed = 0;
  std::string command = get_symbol_latex(symbol_, settings.LaTeXExpPackages, needed);
  // Both "?" and an empty command mean that the symbol cannot be written in LaTeX under these
  // settings.
  if (command != "?" && !command.empty()) return ApplyLatexStyle("\\stackrel{" + command + "}" + X, settings);
  // The box goes in front of the warning's text, which is "" or a LaTeX comment.
  return ApplyLatexStyle(X + latex_not_converted("wide accent", settings), settings);
}

// The box stays when the accent cannot be written.
std::string CMlWide::Warn() const {
  // Returns "" after recording the warning, so the three writers below can join it to the box's
  // text and end up with the box alone.
  return warn_not_converted(symbol_ == 523 ? "wide hat" : symbol_ == 525 ? "wide triangle" : "wide accent");
}

std::string CMlWide::GenerateAsciiMath(const AsciiMathExportSettings& settings) {
  return Warn() + box_->GenerateAsciiMath(settings);
}
std::string CMlWide::GenerateQuery(const AsciiMathExportSettings& settings) {
  return Warn() + box_->GenerateQuery(settings);
}
std::string CMlWide::GenerateMathSpeech(const SpeechExportSettings& settings) {
  return Warn() + box_->GenerateMathSpeech(settings);
}
