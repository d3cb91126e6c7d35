/*
 * Writes an integral sign with its integrand and optional limits in each export format. The sign
 * is stored either as a symbol type or as a stretchy glyph code, and SignClass folds both into one
 * class from 0 to 3 that the writers other than the native one branch on. The kind then places the
 * limits: 30 has none, 31 and 32 set them beside the sign, 33 and 34 below and above it, and the
 * odd kinds have the lower limit only. The count gives the number of signs for the plain and
 * contour classes.
 */
#include "convert/tree/nodes/CMlIntegral.h"

#include "convert/tree/nodes/node_warnings.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/settings/CMlPreference.h"
#include "convert/tree/settings/conversion_state.h"
#include "convert/tree/tables/code_point_lookup.h"
#include "convert/tree/xml/markup_document.h"
#include "platform/number_format.h"

namespace {

constexpr const char* k_better_output = "For better output";
// Indexed by the result of SignClass, so the order has to match its classes, and a negative class
// must be handled before the lookup.
const char* const k_sign_names[] = {"integral", "contour integral", "right arrow integral", "left arrow integral"};

// One matching bit is enough: the masks list alternative packages, not packages needed together.
bool any_bit(uint32_t packages, uint32_t mask) { return (packages & mask) != 0; }

}  // namespace

CMlIntegral::CMlIntegral(int32_t kind, uint8_t symbol_flag, int32_t sign_type, int32_t count)
    : kind_(kind), symbol_flag_(symbol_flag), sign_type_(sign_type), count_(count) {
  // The three boxes are created whatever the kind, so none of the pointers is null; the writers
  // decide by kind which limits to show.
  integrand_ = AddChild(new CMlBox());
  upper_ = AddChild(new CMlBox());
  lower_ = AddChild(new CMlBox());
}

int CMlIntegral::SignClass() const {
  // The flag decides how the type is read, and the same number can mean different signs: type 2 is
  // the class 2 arrow sign as a symbol, but the class 1 contour as a stretchy glyph.
  if (symbol_flag_ == 1) return (sign_type_ >= 0 && sign_type_ <= 3) ? sign_type_ : -1;
  // A stretchy sign: the editor's integral glyphs 1 (plain) and 2 (contour)
  // count their signs like the symbols; 43 and 44 are the arrow contours.
  switch (sign_type_) {
    case 1: return 0;
    case 2: return 1;
    case 43: return 2;
    case 44: return 3;
    default: return -1;
  }
}

void CMlIntegral::SetStretchySign() {
  // The glyph of each sign class: plain, contour, clockwise, anticlockwise.
  static constexpr int32_t k_glyphs[] = {1, 2, 43, 44};
  // The class has to be read before the flag and type change, since it depends on both.
  const int sign_class = SignClass();
  // Two or three signs keep the font's own glyph of them: stretched signs
  // stand an advance apart, far wider than the signs of that glyph.
  if (symbol_flag_ != 1 || sign_class < 0 || count_ != 1) return;
  // The two fields change together so that SignClass gives the same result afterwards: symbol type
  // 2 becomes glyph 43, which is class 2 again. A second call returns early because the flag is
  // then 0.
  symbol_flag_ = 0;
  sign_type_ = k_glyphs[sign_class];
}

void CMlIntegral::PropagateScriptSize(int32_t& level, double script_size, const std::string& script_unit,
                                      double sub_size, const std::string& sub_unit) {
  integrand_->PropagateScriptSize(level, script_size, script_unit, sub_size, sub_unit);
  // The limits are one script level deeper than the integrand, which was visited at the level of
  // the caller. The shared level is restored after them.
  ++level;
  upper_->PropagateScriptSize(level, script_size, script_unit, sub_size, sub_unit);
  lower_->PropagateScriptSize(level, script_size, script_unit, sub_size, sub_unit);
  --level;
}

bool CMlIntegral::GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t,
                                 const MathMLExportSettings& options) {
  int32_t code_point = 0;
  switch (SignClass()) {
    // The count selects a character of its own for two or three signs, and another count gives the
    // single sign. The arrow classes below ignore the count.
    case 0: code_point = count_ == 2 ? 0x222C : count_ == 3 ? 0x222D : 0x222B; break;
    case 1: code_point = count_ == 2 ? 0x222F : count_ == 3 ? 0x2230 : 0x222E; break;
    case 2: code_point = 0x2232; break;
    case 3: code_point = 0x2233; break;
    // An unknown sign fails here, before OpenStyle or the row has added anything to the document.
    default: return report_error(5, "CMlIntegral::GenerateMathML"), false;
  }
  std::string entity = get_operator_entity(code_point, options.MathMLExpEntity);
  markup_element target = OpenStyle(parent, content, doc);
  markup_element row = doc.CreateElement("mrow");
  target.AppendChild(row);
  auto sign = [&](markup_element& into) {
    markup_element mo = doc.CreateElement("mo");
    into.AppendChild(mo);
    AppendEntity(entity, doc, mo);
  };
  const char* construct = kind_ == 31 ? "msub" : kind_ == 32 ? "msubsup" : kind_ == 33 ? "munder"
                        : kind_ == 34 ? "munderover" : nullptr;
  if (kind_ == 30) {
    sign(row);
  } else if (construct != nullptr) {
    markup_element scripts = doc.CreateElement(construct);
    row.AppendChild(scripts);
    // The order of the children is fixed by MathML: the sign as base, then the lower limit, then
    // the upper one. Kinds 31 and 33 stop after the lower.
    sign(scripts);
    if (!WriteBox(lower_, doc, scripts, options)) return false;
    if ((kind_ == 32 || kind_ == 34) && !WriteBox(upper_, doc, scripts, options)) return false;
  }
  return WriteBox(integrand_, doc, row, options);
}

void CMlIntegral::WriteVqf(const ImportSettings& settings, std::string& out) {
  using vq::platform::format_int;
  out += "\\T";
  out += GenerateVqfTemplateAttribute(settings);
  out += '(';
  out += format_int(kind_);
  out += "){";
  integrand_->WriteVqf(settings, out);
  // The limits follow the integrand, lower before upper, and a limit the kind does not show is
  // left out altogether instead of being written empty.
  if (kind_ != 30) lower_->WriteVqf(settings, out);
  if (kind_ == 32 || kind_ == 34) upper_->WriteVqf(settings, out);
  out += symbol_flag_ == 1 ? "\\I" : "\\V";
  out += GenerateVqfAttribute(settings, 1, true);
  out += '(';
  out += format_int(sign_type_);
  out += ',';
  out += format_int(count_);
  out += ")}";
}

std::string CMlIntegral::GenerateLatex(const LatexExportSettings& settings) {
  bool plain = settings.LatexKind == 0 || settings.LatexKind == 1;
  uint32_t packages = settings.LaTeXExpPackages;
  std::string sign;
  uint32_t advice = 0;  // set when a fallback construction stands in: the better-output warning
  int sign_class = SignClass();
  // A sign no format knows: the integrand is still written, with the warning.
  if (sign_class < 0) {
    return WrapArgument(integrand_->GenerateLatex(settings), 1) + latex_not_converted("integral", settings);
  }
  bool counted = sign_class <= 1;
  // The branches below test for counts of 1 and 2 and take what remains as 3, so other counts have
  // to be turned away first. The arrow classes do not use the count.
  if (counted && (count_ < 1 || count_ > 3)) return {};
  if (sign_class == 0) {
    if (count_ == 1) {
      sign = "\\int";
    } else if (any_bit(packages, 0xF9)) {
      sign = count_ == 2 ? "\\iint" : "\\iiint";
    } else {
      // Negative thin spaces pull separate signs together when no package offers a combined one.
      // The mask just tested is kept as the advice, so that the warning can refer to the packages
      // that would help.
      sign = count_ == 2 ? "\\int\\!\\!\\!\\int" : "\\int\\!\\!\\!\\int\\!\\!\\!\\int";
      advice = 0xF9;
    }
  } else if (sign_class == 1) {
    // The circle laid over the fallback signs is set at 1.6 times the inherited size, so 10 gives
    // 16. Only the fallbacks that use an mbox need it.
    std::string z = current_preference_or_default().GetLatexSizeCommand(GetInheritedAttribute().size * 1.6);
    if (count_ == 1) {
      sign = "\\oint";
    } else if (!plain) {
      sign = count_ == 2 ? "\\int\\!\\!\\!\\!\\!\\int\\!\\!\\!\\!\\!\\!\\!\\!\\!\\!\\!\\;\\;\\bigcirc"
                         : "\\int\\!\\!\\!\\!\\!\\int\\!\\!\\!\\!\\!\\int\\!\\!\\!\\!\\!\\!\\!\\!\\!\\!\\!\\!\\;\\;\\bigcirc";
    } else if (count_ == 2) {
      if (any_bit(packages, 0x1F8)) {
        sign = "\\oiint";
      } else {
        sign = any_bit(packages, 0x1) ? "\\int\\!\\!\\!\\!\\!\\!\\int\\!\\!\\!\\!\\!\\!\\!\\mbox{" + z +
                                            "\\lower0.3ex\\hbox{$\\circ$}}\\,"
                                      : "\\int\\!\\!\\!\\!\\!\\!\\int\\!\\!\\!\\!\\circ\\,";
        advice = 0x1F8;
      }
    } else {
      // Triple contours have a narrower mask than double ones: bits 0x8, 0x40 and 0x80 are enough
      // for a double sign but not for a triple one.
      if (any_bit(packages, 0x130)) {
        sign = "\\oiiint";
      } else {
        sign = any_bit(packages, 0x1)
                   ? "\\int\\!\\!\\!\\!\\!\\!\\!\\;\\int\\!\\!\\!\\!\\!\\!\\!\\;\\int\\!\\!\\!\\!\\!\\!\\!\\!\\mbox{" + z +
                         "\\lower0.3ex\\hbox{$\\circ$}}\\,"
                   : "\\int\\!\\!\\!\\!\\!\\!\\!\\;\\int\\!\\!\\!\\!\\!\\!\\!\\;\\int\\!\\!\\!\\!\\circ\\,";
        advice = 0x130;
      }
    }
  } else {
    bool clockwise = sign_class == 2;
    if (!plain) {
      sign = clockwise ? "\\int\\!\\!\\!\\!\\!\\!\\!\\circlearrowright" : "\\int\\!\\!\\!\\!\\!\\!\\!\\circlearrowleft";
    } else if (any_bit(packages, 0x130)) {
      sign = clockwise ? "\\ointclockwise" : "\\ointctrclockwise";
    } else if (any_bit(packages, 0x80)) {
      sign = clockwise ? "\\lcircleleftint" : "\\rcirclerightint";
    } else {
      // The mask 0x1B0 joins the two masks tested above, 0x130 and 0x80. There is no fallback
      // construction for the arrow signs, so the warning is returned before any box is written.
      return latex_not_converted(std::string(k_sign_names[sign_class]) + GetPackageAdvice(0x1B0), settings);
    }
  }

  std::string I = WrapArgument(integrand_->GenerateLatex(settings), 1);
  // A limit is converted only for the kinds that show it. Each part is wrapped as an argument
  // because it directly follows a command or a script mark.
  std::string L = kind_ != 30 ? WrapArgument(lower_->GenerateLatex(settings), 1) : std::string();
  std::string U = (kind_ == 32 || kind_ == 34) ? WrapArgument(upper_->GenerateLatex(settings), 1) : std::string();
  std::string text;
  switch (kind_) {
    case 30: text = sign + I; break;
    // The mathop makes a sign built from several pieces act as one operator, so that nolimits can
    // hold the limits beside it and limits, in kinds 33 and 34, can put them below and above.
    case 31: text = "\\mathop{" + sign + "}\\nolimits_" + L + I; break;
    case 32: text = "\\mathop{" + sign + "}\\nolimits_" + L + "\\nolimits^" + U + I; break;
    case 33: text = plain ? "\\mathop{" + sign + "}\\limits_" + L + I : "\\underset" + L + "{" + sign + "}" + I; break;
    case 34:
      text = plain ? "\\mathop{" + sign + "}\\limits_" + L + "\\limits^" + U + I
                   : "\\underset" + L + "{\\overset" + U + "{" + sign + "}}" + I;
      break;
    default: return {};
  }
  // A fallback is still a complete result, so the text stays and the warning only adds advice. The
  // comment is appended before the style is applied to the whole.
  if (advice != 0) {
    std::string message = "right arrow integral" + GetPackageAdvice(advice);
    report_warning(k_better_output, message);
    if (settings.LaTeXExpWarningComment == 1) text += MakeLatexComment(k_better_output, message, settings.LineEnd);
  }
  return ApplyLatexStyle(text, settings);
}

std::string CMlIntegral::GenerateAsciiMath(const AsciiMathExportSettings& settings) {
  int sign_class = SignClass();
  if (sign_class < 0) return warn_not_converted("integral") + integrand_->GenerateAsciiMath(settings);
  if (sign_class <= 1 && (count_ < 1 || count_ > 3)) return {};
  // AsciiMath output covers the single plain and single contour sign; other counts and the arrow
  // signs end in a warning that names the sign.
  if (sign_class >= 2 || count_ != 1) return warn_not_converted(k_sign_names[sign_class]);
  std::string word = sign_class == 0 ? "int" : "oint";
  std::string I = integrand_->GenerateAsciiMath(settings);
  std::string L = Parenthesize(lower_->GenerateAsciiMath(settings));
  std::string U = Parenthesize(upper_->GenerateAsciiMath(settings));
  switch (kind_) {
    case 30: return word + I;
    case 31:
    case 33: return word + "_" + L + I;
    // Limits beside the sign and limits below and above it come out alike here, so kinds 31 and 33
    // share a form, as do 32 and 34.
    case 32:
    case 34: return word + "_" + L + "^" + U + I;
    default: return {};
  }
}

std::string CMlIntegral::GenerateQuery(const AsciiMathExportSettings& settings) {
  int sign_class = SignClass();
  if (sign_class < 0) return warn_not_converted("integral") + integrand_->GenerateQuery(settings);
  if (sign_class <= 1 && (count_ < 1 || count_ > 3)) return {};
  // Triple signs have no query form. The arrow contours have one only when stored as symbols, not
  // as stretchy glyphs.
  if ((sign_class <= 1 && count_ == 3) || (symbol_flag_ != 1 && sign_class >= 2)) return warn_not_converted(k_sign_names[sign_class]);
  std::string word;
  switch (sign_class) {
    case 0: word = count_ == 1 ? "int" : "int int"; break;
    case 1: word = count_ == 1 ? "\\[ContourIntegral]" : "\\[DoubleContourIntegral]"; break;
    case 2: word = "\\[ClockwiseContourIntegral]"; break;
    default: word = "\\[CounterClockwiseContourIntegral]"; break;
  }
  std::string I = integrand_->GenerateQuery(settings);
  // The blanks around the limits come from the phrases below, so those at the ends of the box
  // texts are removed.
  std::string L = TrimBlanks(lower_->GenerateQuery(settings));
  std::string U = TrimBlanks(upper_->GenerateQuery(settings));
  switch (kind_) {
    case 30: return word + I;
    case 31:
    // The query form needs both ends of the range, so a lone lower limit gets infinity as its
    // upper one. With integrand x and lower limit 0, a single sign reads: int x from 0 to
    // \[Infinity].
    case 33: return word + " " + I + " from " + L + " to " + "\\[Infinity]";
    case 32:
    case 34: return word + " " + I + " from " + L + " to " + U;
    default: return {};
  }
}

std::string CMlIntegral::GenerateMathSpeech(const SpeechExportSettings& settings) {
  int sign_class = SignClass();
  if (sign_class < 0) return warn_not_converted("integral") + integrand_->GenerateMathSpeech(settings);
  // Only the plain sign has spoken words; contours and arrow signs end here.
  if (sign_class >= 1) {
    if (sign_class == 1 && (count_ < 1 || count_ > 3)) return {};
    return warn_not_converted(k_sign_names[sign_class]);
  }
  static const char* const k_words[] = {"integral", "double integral", "triple integral"};
  // The count picks the word, so 2 gives double integral. The range test guards the index into the
  // three words.
  std::string W = (count_ >= 1 && count_ <= 3) ? SpaceSpeechWord(k_words[count_ - 1], settings, 0) : std::string();
  auto S = [&](const char* w) { return SpaceSpeechWord(w, settings, 3); };
  // The closing phrase is spoken only when the setting asks for all end clauses; otherwise a comma
  // separates the limits from the integrand.
  auto E = [&](const char* w) { return settings.MathSpeechAllEndClause == 1 ? S(w) : std::string(","); };
  std::string I = integrand_->GenerateMathSpeech(settings);
  std::string L = lower_->GenerateMathSpeech(settings);
  std::string U = upper_->GenerateMathSpeech(settings);
  switch (kind_) {
    case 30: return W + " " + I;
    case 31: return W + S("sub") + L + E("end sub") + I;
    case 32: return W + S("sub") + L + S("super") + U + E("end subsuper") + I;
    case 33: return W + S("under") + L + E("end under") + I;
    case 34: return W + S("under") + L + S("over") + U + E("end underover") + I;
    default: return {};
  }
}
