/*
 * Exports nodes that decorate a row of content: strikes, phantoms, enlarged slots, frames and
 * boxes with a shift or a fill. The strike, slot and frame classes hold their content in one inner
 * box, while the others write their own children. Strikes and frames are looked up by number, and
 * a form with no counterpart in the target format ends in a warning. Colour changes travel down
 * the tree and are altered by two of the classes on the way.
 */
#include "convert/tree/nodes/CMlDecorations.h"

#include "convert/tree/nodes/node_warnings.h"
#include "convert/tree/xml/markup_document.h"
#include "platform/number_format.h"

using vq::platform::format_int;

namespace {

// One row holds what the exports need for one strike glyph, so MathML and LaTeX agree on which
// line is meant. Each row has a notation, while a null command sends the LaTeX export to the
// warning built from the message.
struct strike_row {
  int32_t glyph;
  const char* notation;
  const char* latex;      // modes 0 and 1; null: warning
  const char* mediawiki;  // mode 2; null: warning
  const char* message;
};

// clang-format off
constexpr strike_row k_strikes[] = {
    {21, "updiagonalstrike", "\\rlap{/}", "\\diagup\\!\\!\\!\\!", "slash through equation"},
    {22, "verticalstrike", nullptr, nullptr, "vertical through equation"},
    {23, "horizontalstrike", "\\rlap{--}", "{-}\\!\\!\\!", "horizontal through equation"},
    {24, "verticalstrike", nullptr, nullptr, "vertical double through equation"},
    {25, "horizontalstrike", nullptr, nullptr, "horizontal double through equation"},
    {36, "downdiagonalstrike", nullptr, nullptr, "backslash through equation"},
    {37, "updiagonalstrike downdiagonalstrike", nullptr, nullptr, "cross through equation"},
};
// clang-format on

const strike_row* find_strike(int32_t glyph) {
  // A glyph outside the table gives null, which callers must test before they read a field.
  for (const auto& row : k_strikes) {
    if (row.glyph == glyph) return &row;
  }
  return nullptr;
}

const char* frame_notation(int32_t style) {
  switch (style) {
    case 1: return "left top";
    case 2: return "actuarial";
    case 3: return "left bottom";
    case 4: return "right bottom";
    case 5: return "top bottom";
    case 7: case 8: case 9: return "circle";
    case 10: return "roundedbox";
    // Styles without a case of their own, 6 among them, are drawn as a full box.
    default: return "box";
  }
}

}  // namespace

// A glyph of -1 asks for one derived from the kind: (-1, 17) stores glyph 36. The kind is stored
// unchanged beside it because the LaTeX export tests it for -1.
CMlThrough::CMlThrough(int32_t glyph, int32_t strike_kind)
    : strike_kind_(strike_kind), glyph_(glyph == -1 ? GlyphForKind(strike_kind) : glyph) {
  box_ = AddChild(new CMlBox());
}

// Kinds and glyphs share numbers, so the mapping must be applied just once: kind 23 gives glyph
// 22, but 22 passed in again would give 25. A kind not listed is taken as the glyph itself.
int32_t CMlThrough::GlyphForKind(int32_t strike_kind) {
  switch (strike_kind) {
    case 0: return 21;
    case 1: return 23;
    case 17: return 36;
    case 18: return 37;
    case 22: return 25;
    case 23: return 22;
    case 24: return 24;
    default: return strike_kind;
  }
}

// A strike a format cannot draw loses only the line: the struck content is
// still written, after the warning.
bool CMlThrough::GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t,
                                const MathMLExportSettings& options) {
  const strike_row* row = find_strike(glyph_);
  markup_element target = OpenStyle(parent, content, doc);
  if (row == nullptr) {
    // The returned text has no place in the markup and is dropped; the content then goes straight
    // into the style target without an enclosing element.
    Warn();
    return WriteBox(box_, doc, target, options);
  }
  markup_element enclose = doc.CreateElement("menclose");
  target.AppendChild(enclose);
  enclose.SetAttribute("notation", row->notation);
  return WriteBox(box_, doc, enclose, options);
}

void CMlThrough::WriteVqf(const ImportSettings& settings, std::string& out) {
  out += "\\T";
  out += GenerateVqfTemplateAttribute(settings);
  out += "(56){";
  box_->WriteVqf(settings, out);
  // The strike follows its content inside the same braces, with an attribute block of its own. For
  // glyph 21 the tail reads "(21)}" after that block.
  out += "\\V";
  out += GenerateVqfAttribute(settings, 1, true);
  out += '(';
  out += format_int(glyph_);
  out += ")}";
}

std::string CMlThrough::GenerateLatex(const LatexExportSettings& settings) {
  const strike_row* row = find_strike(glyph_);
  std::string X = WrapArgument(box_->GenerateLatex(settings), 1);
  // The table is consulted for the LaTeX dialect in use, since a glyph may be drawn differently in
  // each. A null row has to be sorted out first.
  const char* command = row == nullptr ? nullptr
                      : (settings.LatexKind == 0 || settings.LatexKind == 1) ? row->latex : row->mediawiki;
  // A kind of -1 takes the warning path even when the glyph's row has a command. The content is
  // kept in front of the warning text.
  if (command == nullptr || strike_kind_ == -1) {
    return ApplyLatexStyle(X + latex_not_converted(Message(), settings), settings);
  }
  // The command comes first because "\\rlap" prints its argument without taking up width, so the
  // content that follows lands on top of the slash.
  return ApplyLatexStyle(command + X, settings);
}

std::string CMlThrough::Message() const {
  const strike_row* row = find_strike(glyph_);
  return row != nullptr ? row->message : "through equation";
}

std::string CMlThrough::Warn() const { return warn_not_converted(Message()); }

std::string CMlThrough::GenerateAsciiMath(const AsciiMathExportSettings& settings) {
  return Warn() + box_->GenerateAsciiMath(settings);
}
std::string CMlThrough::GenerateQuery(const AsciiMathExportSettings& settings) {
  return Warn() + box_->GenerateQuery(settings);
}

std::string CMlThrough::GenerateMathSpeech(const SpeechExportSettings& settings) {
  // Glyph 21 is the one strike with spoken words; for the others the result of the warning
  // precedes the content.
  if (glyph_ != 21) return Warn() + box_->GenerateMathSpeech(settings);
  return SpaceSpeechWord("crossout", settings, 2) + box_->GenerateMathSpeech(settings) +
         speech_closing("end crossout", settings);
}

bool CMlPhantom::GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                                const MathMLExportSettings& options) {
  markup_element target = OpenStyle(parent, content, doc);
  markup_element phantom = doc.CreateElement("mphantom");
  target.AppendChild(phantom);
  // The children are written inside the mphantom, which keeps their space but does not show them.
  return CMlTemplate::GenerateMathML(doc, phantom, content, row, options);
}

std::string CMlPhantom::GenerateLatex(const LatexExportSettings& settings) {
  return ApplyLatexStyle("\\phantom" + WrapArgument(CMlTemplate::GenerateLatex(settings), 1), settings);
}

void CMlPhantom::PropagateColor(uint32_t color, int32_t color_index, uint8_t) {
  // The caller's apply value is ignored and 1 is passed down in its place. That is the value on
  // which CMlRuleBox also replaces its fill colour.
  CMlTemplate::PropagateColor(color, color_index, 1);
}

CMlSlot::CMlSlot(int32_t kind) : kind_(kind) { box_ = AddChild(new CMlBox()); }

bool CMlSlot::GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t,
                             const MathMLExportSettings& options) {
  markup_element target = OpenContentWrapper(parent, content, doc);
  markup_element style = doc.CreateElement("mstyle");
  target.AppendChild(style);
  // Kinds other than 59 still get the mstyle element, but without a size.
  if (kind_ == 59) style.SetAttribute("mathsize", "145%");
  return box_->GenerateMathML(doc, style, 0, 0, options);
}

std::string CMlSlot::GenerateLatex(const LatexExportSettings& settings) {
  if (kind_ == 59) {
    // The size is worked out from the inherited attribute on each call and not from the box, so
    // repeated exports do not enlarge it further: an inherited 10 gives 14 each time. The box
    // keeps the attribute after the call.
    CMlAttribute enlarged = GetInheritedAttribute();
    enlarged.size *= 1.4;
    box_->SetAttribute(enlarged);
  }
  return box_->GenerateLatex(settings);
}

std::string CMlSlot::GenerateAsciiMath(const AsciiMathExportSettings& settings) {
  return box_->GenerateAsciiMath(settings);
}

std::string CMlSlot::GenerateQuery(const AsciiMathExportSettings& settings) { return box_->GenerateQuery(settings); }

CMlTempBox::CMlTempBox(int32_t frame_style) : frame_style_(frame_style) { box_ = AddChild(new CMlBox()); }

bool CMlTempBox::GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t,
                                const MathMLExportSettings& options) {
  markup_element target = OpenStyle(parent, content, doc);
  markup_element enclose = doc.CreateElement("menclose");
  target.AppendChild(enclose);
  enclose.SetAttribute("notation", frame_notation(frame_style_));
  return WriteBox(box_, doc, enclose, options);
}

void CMlTempBox::WriteVqf(const ImportSettings& settings, std::string& out) {
  out += "\\T";
  out += GenerateVqfTemplateAttribute(settings);
  out += "(57){";
  box_->WriteVqf(settings, out);
  out += "\\V";
  out += GenerateVqfAttribute(settings, 1, true);
  out += "(38,";
  out += format_int(frame_style_);
  out += ")}";
}

std::string CMlTempBox::GenerateLatex(const LatexExportSettings& settings) {
  // The content is wrapped once here and then placed in whichever frame the style selects.
  std::string X = WrapArgument(box_->GenerateLatex(settings), 1);
  std::string text;
  switch (frame_style_) {
    // Styles 1 to 4 draw two sides: a bar from "\\left" or "\\right" and a line over or under the
    // content. The opposite delimiter is an empty one, ".", because LaTeX requires the pair to be
    // complete.
    case 1: text = "\\left|\\!{\\overline {\\,{" + X + "}\\,}}\\right."; break;
    case 2: text = "\\left.{\\overline{\\,{" + X + "}\\,}}\\!\\right|"; break;
    case 3: text = "\\left|\\!{\\underline{\\,{" + X + "}\\,}}\\right."; break;
    case 4: text = "\\left.{\\underline{\\,{" + X + "}\\,}}\\!\\right|"; break;
    default:
      if (settings.LatexKind != 0 && settings.LatexKind != 1) return latex_not_converted("Frame box", settings);
      // "\\fbox" sets its argument in text mode, so the dollar signs are needed to return to math
      // inside it.
      text = "\\fbox{$" + X + "$}";
      break;
  }
  return ApplyLatexStyle(text, settings);
}

// In these three formats the result is the warning's text alone, and the inner box is not visited.
std::string CMlTempBox::GenerateAsciiMath(const AsciiMathExportSettings&) { return warn_not_converted("Frame box"); }
std::string CMlTempBox::GenerateQuery(const AsciiMathExportSettings&) { return warn_not_converted("Frame box"); }
std::string CMlTempBox::GenerateMathSpeech(const SpeechExportSettings&) { return warn_not_converted("Frame box"); }

void CMlRuleBox::WriteVqf(const ImportSettings& settings, std::string& out) {
  // The attribute block of a box: its shift, its level and its background.
  out += "\\B[";
  // Fields are told apart by position, so a zero shift leaves its place empty but keeps the comma.
  // A shift of 3 and 0 at level 2 begins "\\B[3,,2,".
  if (Attribute().nudge_x != 0) out += format_int(Attribute().nudge_x);
  out += ",";
  if (Attribute().nudge_y != 0) out += format_int(Attribute().nudge_y);
  out += ",";
  out += format_int(level_);
  out += ",,,,,,,,";
  // A fill of 1 or less is left blank.
  if (fill_color_ > 1) out += format_int(fill_color_);
  out += "]{";
  // A box without children gets this filler, so its braces do not stay empty.
  if (GetChildCount() == 0) out += "\\MSA";
  for (int i = 0; i < GetChildCount(); ++i) GetChild(i)->WriteVqf(settings, out);
  out += '}';
}

void CMlShiftedRow::WriteVqf(const ImportSettings& settings, std::string& out) {
  // A box's attribute block with its shift alone.
  out += "\\B[";
  // The field order is that of CMlRuleBox, with the places for level and fill left empty, so the
  // two blocks must change together.
  if (Attribute().nudge_x != 0) out += format_int(Attribute().nudge_x);
  out += ",";
  if (Attribute().nudge_y != 0) out += format_int(Attribute().nudge_y);
  out += ",,,,,,,,,]{";
  for (int i = 0; i < GetChildCount(); ++i) GetChild(i)->WriteVqf(settings, out);
  out += '}';
}

void CMlRuleBox::PropagateColor(uint32_t color, int32_t color_index, uint8_t apply) {
  CMlTemplate::PropagateColor(color, color_index, apply);
  // The fill follows a new colour only when the box already has one and the new index is above 1:
  // fill 5 with index 8 becomes 8, while index 1 leaves it at 5. An unfilled box stays unfilled.
  if (apply == 1 && fill_color_ > 1 && color_index > 1) fill_color_ = color_index;
}
