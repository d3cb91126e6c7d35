/*
 * Writes a base with a lower script, an upper script or both, in each output format. The kinds 21
 * to 29 come in groups of three, both scripts, lower alone, upper alone: 21 to 23 and 27 to 29 set
 * them under and over the base, 24 to 26 beside it. The three boxes exist for every kind, and
 * UsesLower and UsesUpper tell the MathML and native writers which to take, while the other
 * writers switch on the kind. From 24 on the base counts as a large operator and is enlarged in
 * MathML and LaTeX.
 */
#include "convert/tree/nodes/CMlScript.h"

#include "convert/tree/nodes/node_warnings.h"
#include "convert/tree/xml/markup_document.h"
#include "platform/number_format.h"

CMlScript::CMlScript(int32_t kind) : CMlTemplate(cml_script), kind_(kind) {
  base_ = AddChild(new CMlBox());
  lower_ = AddChild(new CMlBox());
  upper_ = AddChild(new CMlBox());
}

// Holds for the first two kinds of each group of three; UsesUpper holds for the first and the
// third.
bool CMlScript::UsesLower() const {
  return kind_ == 21 || kind_ == 22 || kind_ == 24 || kind_ == 25 || kind_ == 27 || kind_ == 28;
}

bool CMlScript::UsesUpper() const {
  return kind_ == 21 || kind_ == 23 || kind_ == 24 || kind_ == 26 || kind_ == 27 || kind_ == 29;
}

void CMlScript::PropagateScriptSize(int32_t& level, double script_size, const std::string& script_unit,
                                    double sub_size, const std::string& sub_unit) {
  base_->PropagateScriptSize(level, script_size, script_unit, sub_size, sub_unit);
  // The scripts sit one level below the base. The level belongs to the caller, so it is put back
  // after both are done.
  ++level;
  lower_->PropagateScriptSize(level, script_size, script_unit, sub_size, sub_unit);
  upper_->PropagateScriptSize(level, script_size, script_unit, sub_size, sub_unit);
  --level;
}

bool CMlScript::GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t,
                               const MathMLExportSettings& options) {
  const char* name = nullptr;
  // 27 to 29 share their elements with 21 to 23 and differ in the enlarged base below.
  switch (kind_) {
    case 21: case 27: name = "munderover"; break;
    case 22: case 28: name = "munder"; break;
    case 23: case 29: name = "mover"; break;
    case 24: name = "msubsup"; break;
    case 25: name = "msub"; break;
    case 26: name = "msup"; break;
    default: return true;  // no reader makes another kind: nothing to write
  }
  markup_element target = OpenContentWrapper(parent, content, doc);
  markup_element script = doc.CreateElement(name);
  target.AppendChild(script);
  // The style element wraps the base alone. It stays the single first child of the script element,
  // and the scripts keep their own size.
  if (kind_ >= 24) {
    markup_element style = doc.CreateElement("mstyle");
    script.AppendChild(style);
    style.SetAttribute("mathsize", kind_ == 26 ? "145%" : "140%");
    style.SetAttribute("displaystyle", "true");
    if (!WriteBox(base_, doc, style, options)) return false;
  } else if (!WriteBox(base_, doc, script, options)) {
    return false;
  }
  // These tests must agree with the element chosen above, as MathML tells the scripts apart by
  // position: munderover and msubsup take lower before upper, while mover takes just base and
  // upper.
  if (UsesLower() && !WriteBox(lower_, doc, script, options)) return false;
  if (UsesUpper() && !WriteBox(upper_, doc, script, options)) return false;
  return true;
}

void CMlScript::WriteVqf(const ImportSettings& settings, std::string& out) {
  out += "\\T";
  out += GenerateVqfTemplateAttribute(settings);
  out += '(';
  out += vq::platform::format_int(kind_);
  out += "){";
  base_->WriteVqf(settings, out);
  // The kind in the head tells which boxes follow: 26 has the base and the upper script, 24 all
  // three in the order base, lower, upper.
  if (UsesLower()) lower_->WriteVqf(settings, out);
  if (UsesUpper()) upper_->WriteVqf(settings, out);
  out += '}';
}

std::string CMlScript::GenerateLatex(const LatexExportSettings& settings) {
  // With other kinds gone here, the default case of the switch below can stand for 26.
  if (kind_ < 21 || kind_ > 29) return {};
  if (kind_ >= 24) {
    // Large operators are written 1.4 times the surrounding size.
    CMlAttribute enlarged = GetInheritedAttribute();
    enlarged.size *= 1.4;
    base_->SetAttribute(enlarged);
  }
  bool mediawiki = settings.LatexKind == 2;
  // All three texts are built for every kind, and the switch picks those it needs.
  std::string B = WrapArgument(base_->GenerateLatex(settings), 1);
  std::string L = WrapArgument(lower_->GenerateLatex(settings), 1);
  std::string U = WrapArgument(upper_->GenerateLatex(settings), 1);
  std::string text;
  switch (kind_) {
    case 21: case 27:
      // With LatexKind 2 the commands nest, the lower script outside and the upper one inside
      // around the base. Otherwise \mathop makes the base an operator, which TeX requires before
      // \limits or \nolimits.
      text = mediawiki ? "\\underset" + L + "{\\overset" + U + B + "}" : "\\mathop" + B + "\\limits_" + L + "\\limits^" + U;
      break;
    case 22: case 28: text = mediawiki ? "\\underset" + L + B : "\\mathop" + B + "\\limits_" + L; break;
    case 23: case 29: text = mediawiki ? "\\overset" + U + B : "\\mathop" + B + "\\limits^" + U; break;
    // \nolimits keeps the scripts beside the operator even in display style, where TeX would
    // otherwise set them under and over it. LatexKind makes no difference for these kinds.
    case 24: text = "\\mathop" + B + "\\nolimits_" + L + "\\nolimits^" + U; break;
    case 25: text = "\\mathop" + B + "\\nolimits_" + L; break;
    default: text = "\\mathop" + B + "\\nolimits^" + U; break;
  }
  return ApplyLatexStyle(text, settings);
}

std::string CMlScript::GenerateAsciiMath(const AsciiMathExportSettings& settings) {
  switch (kind_) {
    // Scripts under or over a base are not converted: the result is what the warning call returns,
    // and no box is written.
    case 21: case 27: return warn_not_converted("over under script");
    case 22: case 28: return warn_not_converted("under script");
    case 23: case 29: return warn_not_converted("over script");
    case 24:
      return base_->GenerateAsciiMath(settings) + "_" + Parenthesize(lower_->GenerateAsciiMath(settings)) + "^" +
             Parenthesize(upper_->GenerateAsciiMath(settings));
    case 25: return base_->GenerateAsciiMath(settings) + "_" + Parenthesize(lower_->GenerateAsciiMath(settings));
    case 26: return base_->GenerateAsciiMath(settings) + "^" + Parenthesize(upper_->GenerateAsciiMath(settings));
    default: return {};
  }
}

std::string CMlScript::GenerateQuery(const AsciiMathExportSettings& settings) {
  // These are calls rather than ready texts, so a box the kind does not use is never asked for its
  // query text.
  auto B = [&] { return base_->GenerateQuery(settings); };
  auto L = [&] { return lower_->GenerateQuery(settings); };
  auto U = [&] { return upper_->GenerateQuery(settings); };
  switch (kind_) {
    case 21: case 27:
      // A base S with i under and n over it gives "UnderOverScript[S,i,n]". Blanks around each
      // part are trimmed so that they do not end up beside the commas.
      return "UnderOverScript[" + TrimBlanks(B()) + "," + TrimBlanks(L()) + "," + TrimBlanks(U()) + "]";
    case 22: case 28: return "UnderScript[" + TrimBlanks(B()) + "," + TrimBlanks(L()) + "]";
    case 23: case 29: return "OverScript[" + TrimBlanks(B()) + "," + TrimBlanks(U()) + "]";
    case 24: return B() + "_" + Parenthesize(L()) + "^" + Parenthesize(U());
    case 25: return B() + "_" + Parenthesize(L());
    case 26: return B() + "^" + Parenthesize(U());
    default: return {};
  }
}

std::string CMlScript::GenerateMathSpeech(const SpeechExportSettings& settings) {
  auto W = [&](const char* word, int side) { return SpaceSpeechWord(word, settings, side); };
  // Unlike the query writer, this one builds the speech of all three boxes first, also for a kind
  // that leaves one out.
  std::string B = base_->GenerateMathSpeech(settings);
  std::string L = lower_->GenerateMathSpeech(settings);
  std::string U = upper_->GenerateMathSpeech(settings);
  switch (kind_) {
    case 21: case 27:
      // The words between the parts mark where one ends and the next begins, and the closing
      // phrase names the same construct as the opening one.
      return W("underoverscript", 2) + B + W("under", 3) + L + W("over", 3) + U +
             speech_closing("end underoverscript", settings);
    case 22: case 28:
      return W("underscript", 2) + B + W("under", 3) + L + speech_closing("end underscript", settings);
    case 23: case 29:
      return W("overscript", 2) + B + W("over", 3) + U + speech_closing("end overscript", settings);
    case 24:
      return W("subsuperscript", 2) + B + W("sub", 3) + L + W("super", 3) + U +
             speech_closing("end subsuperscript", settings);
    case 25: return W("subscript", 2) + B + W("sub", 3) + L + speech_closing("end subscript", settings);
    case 26: return W("superscript", 2) + B + W("super", 3) + U + speech_closing("end superscript", settings);
    default: return {};
  }
}

// Succeeds for a lower script under a base whose query text is exactly " lim ", blanks included.
// On false the condition keeps its old content, so a caller may use it only after true.
bool CMlScript::GetLimitCondition(const AsciiMathExportSettings& settings, std::string& condition) {
  if (kind_ != 22 && kind_ != 28) return false;
  if (base_->GenerateQuery(settings) != " lim ") return false;
  condition = lower_->GenerateQuery(settings);
  return true;
}
