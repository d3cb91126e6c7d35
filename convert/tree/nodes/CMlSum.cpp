/*
 * Writes a large operator together with the limits and operand it owns. The kind selects which
 * limit boxes take part and whether they stand beside the operator or below and above it: 35 has
 * none, 36 and 37 use script positions, 38 and 39 use limit positions, and 37 and 39 add the upper
 * one. Each text writer first finds a name for the operator, then writes the boxes, then joins the
 * pieces by kind. The names come from a small table here, with the symbol tables as fallback
 * except in query text.
 */
#include "convert/tree/nodes/CMlSum.h"

#include "convert/tree/nodes/node_warnings.h"
#include "convert/tree/nodes/parallel_markup.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/tables/symbol_lookup.h"
#include "convert/tree/xml/markup_document.h"
#include "platform/number_format.h"

namespace {

struct operator_words {
  int32_t number;
  const char* latex;
  const char* asciimath;  // null: none in AsciiMath
  const char* query;      // null: none in query text
  const char* speech;     // null: the symbol table's speech text
};

// clang-format off
constexpr operator_words k_operators[] = {
    {84, "\\bigcap", "bigcap", "intersect", "intersection"},
    {86, "\\bigcup", "bigcup", "union", "union"},
    {87, "\\bigodot", nullptr, nullptr, nullptr},
    {88, "\\bigoplus", nullptr, nullptr, nullptr},
    {89, "\\bigotimes", nullptr, nullptr, nullptr},
    {90, "\\bigsqcup", nullptr, nullptr, nullptr},
    {94, "\\biguplus", nullptr, nullptr, nullptr},
    {95, "\\bigvee", "vvv", nullptr, nullptr},
    {96, "\\bigwedge", "^^^", nullptr, nullptr},
    {145, "\\coprod", nullptr, nullptr, "coproduct"},
    {389, "\\prod", "prod", "prod", "product"},
    {450, "\\sum", "sum", "sum", "sum"},
};
// clang-format on
constexpr operator_words k_unknown{-1, nullptr, nullptr, nullptr, nullptr};

// An unlisted number gives an entry whose names are null, so callers test the name they need and
// never the entry itself.
const operator_words& words_of(int32_t number) {
  for (const auto& w : k_operators) {
    if (w.number == number) return w;
  }
  return k_unknown;
}

// The warning of an operator a format has no name for; its operand is still written.
std::string warn_operator(int32_t number) { return warn_not_converted(number == 145 ? "co-product" : "big operator"); }

}  // namespace

// The three boxes are created whatever the kind, so no writer has to test them for null and the
// kind can change later. The child order is operand, upper, lower, while the writers that use both
// limits put the lower one first.
CMlSum::CMlSum(int32_t kind, int32_t operator_number) : kind_(kind), operator_(operator_number) {
  operand_ = AddChild(new CMlBox());
  upper_ = AddChild(new CMlBox());
  lower_ = AddChild(new CMlBox());
}

void CMlSum::PropagateScriptSize(int32_t& level, double script_size, const std::string& script_unit,
                                 double sub_size, const std::string& sub_unit) {
  operand_->PropagateScriptSize(level, script_size, script_unit, sub_size, sub_unit);
  // The limits sit one script level deeper than the operand. The level is shared by reference with
  // the caller, so it has to be lowered again: entered at 0, the operand gets 0, both limits get
  // 1, and the siblings that follow see 0.
  ++level;
  upper_->PropagateScriptSize(level, script_size, script_unit, sub_size, sub_unit);
  lower_->PropagateScriptSize(level, script_size, script_unit, sub_size, sub_unit);
  --level;
}

bool CMlSum::GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t,
                            const MathMLExportSettings& options) {
  std::string entity = get_symbol_entity(operator_, options.MathMLExpEntity);
  // The operator is checked before any element is created, so an unknown one fails without leaving
  // a half-built row behind.
  if (entity == "?") return report_error(3, "CMlSum::GenerateMathML"), false;
  // A kind outside the range still yields an empty row and success, so the rest of the tree goes
  // on being written.
  if (kind_ < 35 || kind_ > 39) {
    OpenStyle(parent, content, doc).AppendChild(doc.CreateElement("mrow"));
    return true;
  }
  // The target is a parameter because the row goes either straight into the parent or into the
  // place that the parallel markup provides.
  auto presentation = [&](markup_element& into) {
    markup_element target = OpenStyle(into, content, doc);
    markup_element row = doc.CreateElement("mrow");
    target.AppendChild(row);
    // Null means kind 35, where the operator stands directly in the row with no script element
    // around it.
    const char* construct = kind_ == 36 ? "msub" : kind_ == 37 ? "msubsup" : kind_ == 38 ? "munder"
                          : kind_ == 39 ? "munderover" : nullptr;
    auto mo = [&](markup_element& at) {
      markup_element e = doc.CreateElement("mo");
      at.AppendChild(e);
      AppendEntity(entity, doc, e);
    };
    if (construct == nullptr) {
      mo(row);
    } else {
      markup_element scripts = doc.CreateElement(construct);
      row.AppendChild(scripts);
      // MathML tells base, lower and upper apart by position alone, so the operator must be
      // appended first, then the lower box, then the upper one.
      mo(scripts);
      if (!WriteBox(lower_, doc, scripts, options)) return false;
      if ((kind_ == 37 || kind_ == 39) && !WriteBox(upper_, doc, scripts, options)) return false;
    }
    return WriteBox(operand_, doc, row, options);
  };
  // Content markup names only the sum and the product; every other operator
  // stays in presentation markup.
  if (options.MathMLExpContentMarkup == 0 || (operator_ != 450 && operator_ != 389)) return presentation(parent);
  return write_parallel_markup(doc, parent, presentation, [&](markup_element& annotation) {
    markup_element apply = doc.CreateElement("apply");
    annotation.AppendChild(apply);
    apply.AppendChild(doc.CreateElement(operator_ == 450 ? "sum" : "product"));
    // Content markup does not record where the limits stand, so kinds 36 and 38 give the same
    // result here, as do 37 and 39.
    if (kind_ != 35) {
      markup_element low = doc.CreateElement("lowlimit");
      apply.AppendChild(low);
      if (!lower_->GenerateMathML(doc, low, 1, 0, options)) return false;
    }
    if (kind_ == 37 || kind_ == 39) {
      markup_element up = doc.CreateElement("uplimit");
      apply.AppendChild(up);
      if (!upper_->GenerateMathML(doc, up, 1, 0, options)) return false;
    }
    return operand_->GenerateMathML(doc, apply, 1, 1, options);
  });
}

void CMlSum::WriteVqf(const ImportSettings& settings, std::string& out) {
  using vq::platform::format_int;
  // This form carries an extra zero after the kind: kind 36 is written with (36,0) in place of
  // (36).
  bool mac_form = settings.Platform == 1 && settings.CreatorVersion >= 570;
  out += "\\T";
  out += GenerateVqfTemplateAttribute(settings);
  out += '(';
  out += format_int(kind_);
  out += mac_form ? ",0){" : "){";
  operand_->WriteVqf(settings, out);
  // Boxes the kind does not use are left out, not written empty, so the number of boxes in the
  // text follows from the kind. The operator comes last, after the limits; a sum ends in (450,1).
  if (kind_ != 35) lower_->WriteVqf(settings, out);
  if (kind_ == 37 || kind_ == 39) upper_->WriteVqf(settings, out);
  out += "\\L";
  out += GenerateVqfAttribute(settings, 1, false);
  out += '(';
  out += format_int(operator_);
  out += ",1)}";
}

std::string CMlSum::GenerateLatex(const LatexExportSettings& settings) {
  const char* name = words_of(operator_).latex;
  std::string N;
  if (name != nullptr) {
    N = name;
  } else {
    uint32_t needed = 0;
    // The package information returned in needed is not passed on from here.
    N = get_symbol_latex(operator_, settings.LaTeXExpPackages, needed);
  }
  std::string warning;
  if (N == "?" || N.empty()) {
    // The limits and the operand still stand, around an empty operator.
    N.clear();
    warning = latex_not_converted("big operator", settings);
  }
  bool mediawiki = settings.LatexKind == 2;
  std::string O = WrapArgument(operand_->GenerateLatex(settings), 1);
  std::string L = kind_ != 35 ? WrapArgument(lower_->GenerateLatex(settings), 1) : std::string();
  std::string U = (kind_ == 37 || kind_ == 39) ? WrapArgument(upper_->GenerateLatex(settings), 1) : std::string();
  std::string text;
  switch (kind_) {
    case 35: text = N + O; break;
    // \mathop makes the content an operator, which TeX requires before \nolimits or \limits.
    // \nolimits keeps the scripts at the side even in display style, where a sum would otherwise
    // move them below and above.
    case 36: text = "\\mathop{" + N + "}\\nolimits_" + L + O; break;
    case 37: text = "\\mathop{" + N + "}\\nolimits_" + L + "\\nolimits^" + U + O; break;
    case 38: text = mediawiki ? "\\underset" + L + "{" + N + "}" + O : "\\mathop{" + N + "}\\limits_" + L + O; break;
    case 39:
      text = mediawiki ? "\\underset" + L + "{\\overset" + U + "{" + N + "}}" + O
                       : "\\mathop{" + N + "}\\limits_" + L + "\\limits^" + U + O;
      break;
    default: return {};
  }
  return ApplyLatexStyle(text + warning, settings);
}

std::string CMlSum::GenerateAsciiMath(const AsciiMathExportSettings& settings) {
  const char* name = words_of(operator_).asciimath;
  std::string N = name != nullptr ? std::string(name) : get_symbol_asciimath(operator_);
  std::string O = operand_->GenerateAsciiMath(settings);
  // Without a name the limits are dropped and the warning stands before the operand, whereas the
  // LaTeX writer keeps the limits around an empty operator.
  if (N == "?" || N.empty()) return warn_operator(operator_) + O;
  switch (kind_) {
    case 35: return N + O;
    case 36: case 38: return N + "_" + Parenthesize(lower_->GenerateAsciiMath(settings)) + O;
    case 37: case 39:
      return N + "_" + Parenthesize(lower_->GenerateAsciiMath(settings)) + "^" +
             Parenthesize(upper_->GenerateAsciiMath(settings)) + O;
    default: return {};
  }
}

std::string CMlSum::GenerateQuery(const AsciiMathExportSettings& settings) {
  const char* name = words_of(operator_).query;
  // The operand goes in as its AsciiMath text.
  std::string Q = operand_->GenerateAsciiMath(settings);
  if (name == nullptr) return warn_operator(operator_) + Q;
  std::string N = name;
  // Symbols pad their query text with blanks, so the limit is trimmed before the single blanks of
  // the phrase are set around it.
  std::string L = TrimBlanks(lower_->GenerateQuery(settings));
  switch (kind_) {
    case 35: return N + Q;
    // The phrase needs an upper bound, so kinds without an upper box get infinity: operand x with
    // lower limit a gives "sum x from a to \[Infinity]".
    case 36: case 38: return N + " " + Q + " from " + L + " to " + "\\[Infinity]";
    case 37: return N + " " + Q + " from " + L + " to " + TrimBlanks(Parenthesize(upper_->GenerateQuery(settings)));
    case 39: return N + " " + Q + " from " + L + " to " + TrimBlanks(upper_->GenerateQuery(settings));
    default: return {};
  }
}

std::string CMlSum::GenerateMathSpeech(const SpeechExportSettings& settings) {
  const char* name = words_of(operator_).speech;
  // Without a word of its own the operator is spoken by its glyph name.
  std::string N = name != nullptr ? SpaceSpeechWord(name, settings, 0)
                                  : get_symbol_speech(operator_, GetSpeechJoiner(settings));
  std::string O = operand_->GenerateMathSpeech(settings);
  if (N == "?" || N.empty()) return warn_operator(operator_) + O;
  auto W = [&](const char* word) { return SpaceSpeechWord(word, settings, 3); };
  std::string L = lower_->GenerateMathSpeech(settings);
  std::string U = upper_->GenerateMathSpeech(settings);
  std::string body;
  // Stays null for kind 35 and for unknown kinds, which return before the end clause is built.
  const char* end_word = nullptr;
  switch (kind_) {
    case 35: return N + " " + O;
    case 36: body = N + W("sub") + L; end_word = "end sub"; break;
    case 37: body = N + W("sub") + L + W("super") + U; end_word = "end subsuper"; break;
    case 38: body = N + W("under") + L; end_word = "end under"; break;
    case 39: body = N + W("under") + L + W("over") + U; end_word = "end underover"; break;
    default: return {};
  }
  // The listener must hear where the limits stop and the operand starts. Kind 37 ends its limits
  // with "end subsuper" when end clauses are on, and with a comma when they are off.
  return body + (settings.MathSpeechAllEndClause == 1 ? W(end_word) : std::string(",")) + O;
}
