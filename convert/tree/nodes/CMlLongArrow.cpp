/*
 * Writes two template nodes, an arrow with text boxes and a pair of boxes split by a bar, to each
 * export format. Both nodes create their two boxes in the constructor, and the writers then
 * combine the text of those boxes with a command or entity chosen by glyph number. The arrow's
 * kind number decides which boxes are used: 40 both, 41 under, 42 over. Where a format cannot
 * express the combination, the result of a warning helper takes its place. The MathML writers
 * return false only when writing a box fails; an arrow they cannot draw is skipped and still
 * counts as success.
 */
#include "convert/tree/nodes/CMlLongArrow.h"

#include "convert/tree/nodes/node_warnings.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/tables/code_point_lookup.h"
#include "convert/tree/xml/markup_document.h"
#include "platform/number_format.h"

using vq::platform::format_int;

namespace {

// Null means that no single command exists for the glyph. Callers use that as their test, so a new
// glyph added here is accepted by every LaTeX route at once.
const char* long_arrow_command(int32_t glyph) {
  switch (glyph) {
    case 29: return "\\longleftarrow";
    case 30: return "\\longrightarrow";
    case 31: return "\\longleftrightarrow";
    default: return nullptr;
  }
}

// Builds the double arrows from two rows set tightly on top of each other. In 45 the upper arrow
// is the short one and in 46 the lower one, each moved in by two thin spaces to sit under or over
// the long arrow; in 47 both are long.
const char* stacked_arrow_command(int32_t glyph) {
  switch (glyph) {
    case 45:
      return "{\\leavevmode\\vtop{\\baselineskip0ex \\lineskip.01ex \\ialign{#\\crcr{\\,\\,$\\rightarrow$}\\crcr"
             "{$\\longleftarrow$}\\crcr}}}";
    case 46:
      return "{\\leavevmode\\vtop{\\baselineskip0ex \\lineskip.01ex \\ialign{#\\crcr{$\\longrightarrow$}\\crcr"
             "{\\,\\,$\\leftarrow$}\\crcr}}}";
    case 47:
      return "{\\leavevmode\\vtop{\\baselineskip0ex \\lineskip.01ex \\ialign{#\\crcr{$\\longrightarrow$}\\crcr"
             "{$\\longleftarrow$}\\crcr}}}";
    default: return nullptr;
  }
}

}  // namespace

// Both boxes are created whatever the kind, so neither pointer is null and the getters work for
// all kinds. The kind and glyph are stored unchecked; each writer tests them for itself.
CMlLongArrow::CMlLongArrow(int32_t arrow_kind, int32_t arrow_glyph) : arrow_kind_(arrow_kind), arrow_glyph_(arrow_glyph) {
  under_ = AddChild(new CMlBox());
  over_ = AddChild(new CMlBox());
}

bool CMlLongArrow::GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t,
                                  const MathMLExportSettings& options) {
  std::string arrow = get_glyph_entity(arrow_glyph_, options.MathMLExpEntity);
  // A glyph without an entity drops the whole node, boxes included, but returns true so that the
  // export goes on. The report is always made; the comment in the output depends on the option.
  if (arrow == "?") {
    const char* message = "The Variable is not supported. Ignored.";
    if (options.MathExpWarningComment == 1) AppendNumberComment(message, arrow_glyph_, doc, parent);
    report_warning_number(message, arrow_glyph_);
    return true;
  }
  const char* construct = arrow_kind_ == 40 ? "munderover" : arrow_kind_ == 41 ? "munder"
                        : arrow_kind_ == 42 ? "mover" : nullptr;
  // Tested before OpenStyle, so an unknown kind leaves no empty wrapper in the output.
  if (construct == nullptr) return true;
  markup_element target = OpenStyle(parent, content, doc);
  markup_element element = doc.CreateElement(construct);
  target.AppendChild(element);
  auto mo = [&](markup_element& into, const std::string& entity) {
    markup_element e = doc.CreateElement("mo");
    into.AppendChild(e);
    AppendEntity(entity, doc, e);
  };
  // These glyphs are drawn as two separate arrows, one below the other, in a nested munder that
  // serves as the base of the outer element. Other glyphs use their single entity.
  bool stacked = arrow_glyph_ == 45 || arrow_glyph_ == 46 || arrow_glyph_ == 48 || arrow_glyph_ == 49;
  if (stacked) {
    bool harpoons = arrow_glyph_ == 48 || arrow_glyph_ == 49;
    bool short_first = arrow_glyph_ == 45 || arrow_glyph_ == 48;
    markup_element pair = doc.CreateElement("munder");
    element.AppendChild(pair);
    const int32_t code_points[2] = {harpoons ? 0x21C0 : 0x2192, harpoons ? 0x21BD : 0x2190};
    for (int i = 0; i < 2; ++i) {
      markup_element style = doc.CreateElement("mstyle");
      pair.AppendChild(style);
      // The short arrow gets a raised script level, which makes it smaller, and the long one a
      // lowered level. For glyph 45 short_first is true, so i = 0 gives "+1" and i = 1 gives "-1";
      // for 46 it is the other way round.
      style.SetAttribute("scriptlevel", (i == 0) == short_first ? "+1" : "-1");
      mo(style, get_operator_entity(code_points[i], options.MathMLExpEntity));
    }
  } else {
    mo(element, arrow);
  }
  auto text_box = [&](CMlBox* box) {
    markup_element style = doc.CreateElement("mstyle");
    element.AppendChild(style);
    style.SetAttribute("mathsize", "50%");
    return WriteBox(box, doc, style, options);
  };
  // The order is fixed by MathML: munderover reads its children as base, under, over. The arrow
  // was appended first, so the under box has to follow and the over box comes last.
  if ((arrow_kind_ == 40 || arrow_kind_ == 41) && !text_box(under_)) return false;
  if ((arrow_kind_ == 40 || arrow_kind_ == 42) && !text_box(over_)) return false;
  return true;
}

void CMlLongArrow::WriteVqf(const ImportSettings& settings, std::string& out) {
  out += "\\T";
  out += GenerateVqfTemplateAttribute(settings);
  out += '(';
  out += format_int(arrow_kind_);
  out += "){";
  // Only the boxes that belong to the kind are written, and the arrow glyph comes after them as a
  // character of its own. Kind 42 with glyph 30 gives \T(42){, the over box, then \V(30)}, with
  // the attributes in between.
  if (arrow_kind_ == 40 || arrow_kind_ == 41) under_->WriteVqf(settings, out);
  if (arrow_kind_ == 40 || arrow_kind_ == 42) over_->WriteVqf(settings, out);
  out += "\\V";
  out += GenerateVqfAttribute(settings, 1, true);
  out += '(';
  out += format_int(arrow_glyph_);
  out += ")}";
}

std::string CMlLongArrow::GenerateLatex(const LatexExportSettings& settings) {
  bool known_kind = arrow_kind_ >= 40 && arrow_kind_ <= 42;
  const char* arrow = long_arrow_command(arrow_glyph_);
  // Three routes follow. A LatexKind other than 0 and 1 accepts the single commands; kinds 0 and 1
  // with package bit 0x1 accept the stacked arrows too; without that bit only \stackrel remains,
  // which can set text over an arrow but not under it.
  if (settings.LatexKind != 0 && settings.LatexKind != 1) {
    if (arrow == nullptr || !known_kind) return latex_not_converted("long arrow", settings);
  } else if ((settings.LaTeXExpPackages & 0x1) != 0) {
    if (arrow == nullptr) arrow = stacked_arrow_command(arrow_glyph_);
    if (arrow == nullptr || !known_kind) return latex_not_converted("long arrow", settings);
  } else {
    bool simple = arrow != nullptr;
    bool stacked = arrow_glyph_ >= 45 && arrow_glyph_ <= 47;
    if (!(simple && arrow_kind_ == 42)) {
      std::string message = "long arrow";
      // The advice is added only for glyphs that the package route could draw, 29 to 31 and 45 to
      // 47; for others the package would not help.
      if (simple || stacked) message += GetPackageAdvice(0x1);
      return latex_not_converted(message, settings);
    }
    // \stackrel sets its text at half the surrounding size.
    CMlAttribute half = GetInheritedAttribute();
    // Works on a copy of the inherited attribute, so a size of 12 becomes 6 for the over box while
    // this node keeps its own. It has to be set before the over box is written below.
    half.size /= 2;
    over_->SetAttribute(half);
    return ApplyLatexStyle("{\\stackrel" + WrapArgument(over_->GenerateLatex(settings), 1) + arrow + "}", settings);
  }
  std::string U = WrapArgument(under_->GenerateLatex(settings), 1);
  std::string O = WrapArgument(over_->GenerateLatex(settings), 1);
  std::string text;
  if (arrow_kind_ == 40) text = "{\\underset" + U + "{\\overset" + O + arrow + "}}";
  if (arrow_kind_ == 41) text = "{\\underset" + U + arrow + "}";
  if (arrow_kind_ == 42) text = "{\\overset" + O + arrow + "}";
  return ApplyLatexStyle(text, settings);
}

std::string CMlLongArrow::GenerateAsciiMath(const AsciiMathExportSettings& settings) {
  static const char* const k_arrows[] = {"(larr)", "(rarr)", "(harr)"};
  // This range check also guards the table index below: glyph 30 gives index 1, "(rarr)". Text
  // under the arrow has no form here, so kinds 40 and 41 are turned away as well.
  if (arrow_kind_ != 42 || arrow_glyph_ < 29 || arrow_glyph_ > 31) return warn_not_converted("long arrow");
  return "stackrel" + Parenthesize(over_->GenerateAsciiMath(settings)) + k_arrows[arrow_glyph_ - 29];
}

// Neither the query nor the speech writer visits the boxes; the warning's result stands for the
// whole node.
std::string CMlLongArrow::GenerateQuery(const AsciiMathExportSettings&) { return warn_not_converted("long arrow"); }

std::string CMlLongArrow::GenerateMathSpeech(const SpeechExportSettings&) {
  return warn_not_converted("long arrow");
}

CMlMid::CMlMid(int32_t bar_glyph) : bar_glyph_(bar_glyph) {
  first_ = AddChild(new CMlBox());
  second_ = AddChild(new CMlBox());
}

bool CMlMid::GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t,
                            const MathMLExportSettings& options) {
  std::string entity = get_glyph_entity(bar_glyph_, options.MathMLExpEntity);
  markup_element target = OpenStyle(parent, content, doc);
  markup_element fenced = doc.CreateElement("mfenced");
  target.AppendChild(fenced);
  // mfenced draws parentheses when open and close are absent, so both are set to empty strings and
  // only the separator between the boxes shows.
  fenced.SetAttribute("open", "");
  fenced.SetAttribute("close", "");
  // A bar without a character separates with a plain "|".
  fenced.SetAttribute("separators", entity == "?" ? "|" : "&" + entity + ";");
  // The second box is not written when the first one fails.
  return WriteBox(first_, doc, fenced, options) && WriteBox(second_, doc, fenced, options);
}

void CMlMid::WriteVqf(const ImportSettings& settings, std::string& out) {
  out += "\\T";
  out += GenerateVqfTemplateAttribute(settings);
  // The template number is always 5; which bar is meant shows only in the glyph written after the
  // two boxes.
  out += "(5){";
  first_->WriteVqf(settings, out);
  second_->WriteVqf(settings, out);
  out += "\\V";
  out += GenerateVqfAttribute(settings, 1, true);
  out += '(';
  out += format_int(bar_glyph_);
  out += ")}";
}

std::string CMlMid::GenerateLatex(const LatexExportSettings& settings) {
  // LaTeX has no triple bar command: three bars drawn close together.
  const char* bar = bar_glyph_ == 22 ? "\\vert" : bar_glyph_ == 24 ? "\\Vert"
                  : bar_glyph_ == 57 ? "\\vert\\!\\vert\\!\\vert" : nullptr;
  std::string first = WrapArgument(first_->GenerateLatex(settings), 1);
  std::string second = WrapArgument(second_->GenerateLatex(settings), 1);
  // An unknown bar costs only the bar: the helper's text goes between the boxes and their content
  // is kept.
  std::string between = bar != nullptr ? std::string(bar) : latex_not_converted("mid", settings);
  return ApplyLatexStyle(first + between + second, settings);
}

std::string CMlMid::GenerateAsciiMath(const AsciiMathExportSettings& settings) {
  std::string first = first_->GenerateAsciiMath(settings);
  std::string second = second_->GenerateAsciiMath(settings);
  // Both boxes are already written at this point, so their content survives whichever way the bar
  // goes.
  if (bar_glyph_ == 22) return first + "|" + second;
  // AsciiMath has no double or triple bar: the boxes stay, set apart.
  return warn_not_converted("mid") + first + " " + second;
}

std::string CMlMid::GenerateQuery(const AsciiMathExportSettings&) { return warn_not_converted("mid"); }

std::string CMlMid::GenerateMathSpeech(const SpeechExportSettings&) { return warn_not_converted("mid"); }
