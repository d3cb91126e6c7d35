/*
 * Writes fractions and division layouts of one or two boxes in each export format. The kind number
 * selects the layout, the default bar glyph, the order of the boxes in native text and whether a
 * second box is created at all. The box names do not tell the role in the divisions: in kind 14
 * the numerator box is the result above the dividend, while in kind 55 it is the dividend above
 * the other box. AsciiMath, query text and speech cover some kinds and answer the rest with the
 * not-converted warning.
 */
#include "convert/tree/nodes/CMlFraction.h"

#include "convert/tree/nodes/node_warnings.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/xml/markup_document.h"
#include "platform/number_format.h"

namespace {

bool has_single_box(int32_t kind) { return kind == 13 || kind == 54 || kind == 60; }

std::string replace_whole(const std::string& text, const std::string& from, const std::string& to) {
  return text == from ? to : text;
}

}  // namespace

CMlFraction::CMlFraction(int32_t kind, int32_t value) : CMlTemplate(cml_fraction), kind_(kind), value_(value) {
  numerator_ = AddChild(new CMlBox());
  // For kinds 13, 54 and 60 the pointer stays null, which is why several writers test it before
  // use.
  if (!has_single_box(kind)) denominator_ = AddChild(new CMlBox());
}

int32_t CMlFraction::GetBarGlyph() const {
  // A value given explicitly wins over the kind: kind 6 with value 25 yields 25, and with -1 it
  // yields 23.
  if (value_ != -1) return value_;
  switch (kind_) {
    case 6: case 7: return 23;
    case 8: case 9: case 10: return 21;
    case 13: case 14: return 32;
    case 54: case 55: return 35;
    case 60: return 55;
    default: return -1;
  }
}

void CMlFraction::PropagateScriptSize(int32_t& level, double script_size, const std::string& script_unit,
                                      double sub_size, const std::string& sub_unit) {
  if (kind_ != 7 && kind_ != 9) {
    CMlTemplate::PropagateScriptSize(level, script_size, script_unit, sub_size, sub_unit);
    return;
  }
  // Kinds 7 and 9 put their boxes one script level deeper. The level is a reference shared with
  // the caller, so it has to be lowered again, or whatever is visited next would be sized as a
  // script too. From level 0 the boxes see 1 and the caller gets 0 back.
  ++level;
  numerator_->PropagateScriptSize(level, script_size, script_unit, sub_size, sub_unit);
  if (denominator_ != nullptr) denominator_->PropagateScriptSize(level, script_size, script_unit, sub_size, sub_unit);
  --level;
}

bool CMlFraction::GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t,
                                 const MathMLExportSettings& options) {
  markup_element target = OpenStyle(parent, content, doc);
  auto append = [&](markup_element& to, const char* name) {
    markup_element e = doc.CreateElement(name);
    to.AppendChild(e);
    return e;
  };
  auto text_mi = [&](markup_element& to, const std::string& text) {
    markup_element mi = append(to, "mi");
    mi.AppendChild(doc.CreateTextNode(text));
  };
  switch (kind_) {
    case 6:
      if (value_ == 25 || value_ == 58) {
        markup_element under_over = append(target, "munderover");
        text_mi(under_over, value_ == 25 ? "=" : "&#x2261;");
        // munderover takes its children in the order base, under, over, so the sign comes first,
        // then the denominator, and the numerator last.
        return WriteBox(denominator_, doc, under_over, options) && WriteBox(numerator_, doc, under_over, options);
      }
      [[fallthrough]];
    case 7:
    case 8:
    case 9:
    case 10:
    case 52: {
      markup_element frac = append(target, "mfrac");
      if (kind_ >= 8 && kind_ <= 10) frac.SetAttribute("bevelled", "true");
      // A line of zero thickness makes mfrac a stacked pair without a bar.
      if (kind_ == 52) frac.SetAttribute("linethickness", "0");
      return WriteBox(numerator_, doc, frac, options) && WriteBox(denominator_, doc, frac, options);
    }
    case 13: {
      markup_element enclose = append(target, "menclose");
      enclose.SetAttribute("notation", "longdiv");
      return WriteBox(numerator_, doc, enclose, options);
    }
    case 54:
    case 60: {
      markup_element enclose = append(target, "menclose");
      enclose.SetAttribute("notation", "bottom");
      markup_element row = append(enclose, "mrow");
      text_mi(row, kind_ == 54 ? ")" : "/");
      return WriteBox(numerator_, doc, row, options);
    }
    case 14:
    case 55: {
      markup_element table = append(target, "mtable");
      table.SetAttribute("columnspacing", "0pt");
      table.SetAttribute("rowspacing", "0pt");
      markup_element cells[2];
      // The cells are taken by reference so that the array keeps the elements created here for the
      // boxes written below. Right alignment makes the two rows end at the same edge.
      for (markup_element& cell : cells) {
        markup_element tr = append(table, "mtr");
        cell = append(tr, "mtd");
        cell.SetAttribute("columnalign", "right");
      }
      if (kind_ == 14) {
        // The result goes into the upper row and the dividend, under the division sign, into the
        // lower one.
        if (!WriteBox(numerator_, doc, cells[0], options)) return false;
        markup_element enclose = append(cells[1], "menclose");
        enclose.SetAttribute("notation", "longdiv");
        return WriteBox(denominator_, doc, enclose, options);
      }
      // Here the dividend is in the upper row with a line beneath it, and the second box goes into
      // the row below.
      markup_element enclose = append(cells[0], "menclose");
      enclose.SetAttribute("notation", "bottom");
      markup_element row = append(enclose, "mrow");
      text_mi(row, ")");
      return WriteBox(numerator_, doc, row, options, 0) && WriteBox(denominator_, doc, cells[1], options);
    }
    default:
      return true;
  }
}

void CMlFraction::WriteVqf(const ImportSettings& settings, std::string& out) {
  out += "\\T";
  out += GenerateVqfTemplateAttribute(settings);
  out += '(';
  out += vq::platform::format_int(kind_);
  out += "){";
  // The slash kinds store their boxes in reading order, while the other two-box kinds store the
  // denominator first. With a value of -1, kind 6 gives denominator, numerator and glyph 23; kind
  // 8 gives numerator, denominator and glyph 21.
  bool numerator_first = kind_ == 8 || kind_ == 9 || kind_ == 10;
  // The order of the stacked pair depends on the target: Platform 1 with a CreatorVersion of 554
  // or more gets the denominator first, and other targets get the numerator first.
  if (kind_ == 52) numerator_first = !(settings.Platform == 1 && settings.CreatorVersion >= 554);
  if (!numerator_first && denominator_ != nullptr) denominator_->WriteVqf(settings, out);
  numerator_->WriteVqf(settings, out);
  if (numerator_first && denominator_ != nullptr) denominator_->WriteVqf(settings, out);
  // Without a bar there is no glyph entry, so the template closes before GetBarGlyph is asked,
  // which would give -1 for a default value.
  if (kind_ == 52) {
    out += '}';
    return;
  }
  out += "\\V";
  out += GenerateVqfAttribute(settings, 1, true);
  out += '(';
  out += vq::platform::format_int(GetBarGlyph());
  out += ")}";
}

std::string CMlFraction::GenerateLatex(const LatexExportSettings& settings) {
  // LatexKind 0 and 1 get constructions built on atop and hbox; the other values get array and
  // diagup instead.
  bool plain = settings.LatexKind == 0 || settings.LatexKind == 1;
  if (kind_ == 9 || (kind_ == 7 && (settings.LaTeXExpPackages & 0x1) == 0)) {
    // The small forms shrink to 0.7 of the enclosing size before the wrapper runs.
    CMlAttribute inherited = GetInheritedAttribute();
    // Kind 9 takes over the whole inherited style, as does kind 7 when its mode is not 1. A kind 7
    // of mode 1 keeps its style and shrinks only if its size equals the inherited one: with 12
    // inherited, a size of 12 becomes 8.4 and a size of 10 stays. This changes the node itself,
    // not a copy.
    if (kind_ == 9 || Attribute().mode != 1) {
      double size = inherited.size * 0.7;
      Attribute() = inherited;
      Attribute().size = size;
    } else if (Attribute().size == inherited.size) {
      Attribute().size = inherited.size * 0.7;
    }
  }
  std::string n = WrapArgument(numerator_->GenerateLatex(settings), 1);
  std::string d = denominator_ != nullptr ? WrapArgument(denominator_->GenerateLatex(settings), 1) : std::string();
  std::string text;
  switch (kind_) {
    case 6: text = "\\frac" + n + d; break;
    // Without package bit 0x1 an ordinary frac is written, and the reduced size set above is what
    // makes it small.
    case 7: text = ((settings.LaTeXExpPackages & 0x1) ? "\\tfrac" : "\\frac") + n + d; break;
    case 8:
    case 9:
      text = plain ? "\\raise0.7ex\\hbox{$" + n + "$}\\!\\!\\left/{}\\right.\\!\\!\\lower0.7ex\\hbox{$" + d + "$}"
                   : "{}^" + n + "\\!\\!\\diagup\\!\\!{}_" + d + "\\;";
      break;
    case 10: text = n + (plain ? "\\slash" : "\\diagup") + d; break;
    case 13:
      // The plain form keeps an upper row with nothing but spacing in it, so that it has the same
      // two-row shape as kind 14.
      text = plain ? "{{\\hfill\\,\\,\\,}\\atop{\\left){}\\right.\\!\\!\\!\\overline{\\,\\,\\," + n + "}}}"
                   : "\\overline{\\left)" + n + "\\right.}";
      break;
    case 14:
      text = plain ? "{{\\hfill\\,\\,\\, " + n + "}\\atop{\\left){}\\right.\\!\\!\\!\\overline{\\,\\,\\," + d + "}}}"
                   : "\\begin{array}{c}" + n + "\\\\{\\overline{\\left)" + d + "\\right.}}\\end{array}";
      break;
    case 52: text = plain ? "{" + n + "\\atop" + d + "}" : "\\begin{array}{c}" + n + "\\\\" + d + "\\end{array}"; break;
    case 54:
      text = plain ? "{{\\left){}\\right.\\!\\!\\!\\underline{\\,\\,\\," + n + "}}\\atop{\\hfill\\,\\,\\,}}"
                   : "\\underline{\\left)" + n + "\\right.}";
      break;
    case 55:
      text = plain ? "{{\\left){}\\right.\\!\\!\\!\\underline{\\,\\,\\," + n + "}}\\atop{\\hfill\\,\\,\\, " + d + "}}"
                   : "\\begin{array}{c}{\\underline{\\left)" + n + "\\right.}}\\\\" + d + "\\end{array}";
      break;
    default:
      // The angle division has no LaTeX form: its boxes stay, with the warning.
      text = n + d + latex_not_converted("fraction", settings);
      break;
  }
  return ApplyLatexStyle(text, settings);
}

std::string CMlFraction::BoxText(CMlBox* box, std::string (CMlBase::*writer)(const AsciiMathExportSettings&),
                                 const AsciiMathExportSettings& settings) const {
  if (box == nullptr) return {};
  // The member pointer selects the writer and the call through it is still virtual, so one helper
  // serves both AsciiMath and query text.
  std::string text = (box->*writer)(settings);
  return (kind_ >= 8 && kind_ <= 10) ? text : Parenthesize(text);
}

std::string CMlFraction::GenerateAsciiMath(const AsciiMathExportSettings& settings) {
  if (kind_ < 6 || kind_ > 10) return warn_not_converted("fraction");
  std::string n = BoxText(numerator_, &CMlBase::GenerateAsciiMath, settings);
  std::string d = BoxText(denominator_, &CMlBase::GenerateAsciiMath, settings);
  return n + (kind_ >= 8 ? "//" : "/") + d;
}

std::string CMlFraction::GenerateQuery(const AsciiMathExportSettings& settings) {
  if (kind_ < 6 || kind_ > 10) return warn_not_converted("fraction");
  std::string text = BoxText(numerator_, &CMlBase::GenerateQuery, settings) + "/" +
                     BoxText(denominator_, &CMlBase::GenerateQuery, settings);
  // The comparison is with the whole fraction, blanks included, so it relies on the exact spacing
  // that Parenthesize and the boxes produce. A fraction with anything more in it than d over dx
  // stays as it is.
  text = replace_whole(text, "( d )/( dx )", "d/dx");
  return replace_whole(text, "( \\[PartialD] )/( \\[PartialD]  x )", "D");
}

std::string CMlFraction::GenerateMathSpeech(const SpeechExportSettings& settings) {
  auto S = [&](const char* word, int side) { return SpaceSpeechWord(word, settings, side); };
  std::string n = numerator_->GenerateMathSpeech(settings);
  std::string d = denominator_ != nullptr ? denominator_->GenerateMathSpeech(settings) : std::string();
  switch (kind_) {
    case 6:
    case 7: return S("fraction", 2) + n + S("over", 3) + d + speech_closing("end fraction", settings);
    case 8:
    case 9:
    case 10: return n + S("slash", 3) + d;
    case 13: return S("vertical division", 2) + n + speech_closing("end vertical division", settings);
    case 14:
      // The dividend is spoken first although it is the second box; the first box follows as the
      // result.
      return S("vertical division", 2) + d + S("with result", 3) + n + speech_closing("end vertical division", settings);
    default: return warn_not_converted("fraction");
  }
}
