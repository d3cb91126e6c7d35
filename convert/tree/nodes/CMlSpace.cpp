/*
 * Writes the leaves that carry spacing, layout marks or notes, not characters: spaces, comments,
 * alignment marks and struts. A space keeps its kind and the width looked up at construction,
 * MathML uses that width, and the LaTeX and AsciiMath texts look the kind up again on each call.
 * An alignment mark depends on its surroundings in LaTeX, so it climbs its parent chain to find
 * out whether a column break is allowed there.
 */
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/nodes/CMlMatrix.h"
#include "convert/tree/nodes/CMlMultiLine.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/tables/space_lookup.h"
#include "convert/tree/xml/markup_document.h"
#include "platform/number_format.h"

CMlSpace::CMlSpace(int32_t space_kind)
    : CMlBase(cml_space), space_kind_(space_kind), width_(get_space_width(space_kind)) {}

bool CMlSpace::GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t,
                              const MathMLExportSettings&) {
  // An empty width means the lookup gave none for this kind. The test comes before anything is
  // appended, so a failure leaves the parent element unchanged.
  if (width_.empty()) return report_error(3, "CMlSpace::GenerateMathML"), false;
  markup_element target = OpenContentWrapper(parent, content, doc);
  markup_element space = doc.CreateElement("mspace");
  target.AppendChild(space);
  space.SetAttribute("width", width_);
  return true;
}

void CMlSpace::WriteVqf(const ImportSettings&, std::string& out) {
  out += "\\SP(";
  out += vq::platform::format_int(space_kind_);
  out += ')';
}

std::string CMlSpace::GenerateLatex(const LatexExportSettings& settings) {
  bool plain = settings.LatexKind == 0 || settings.LatexKind == 1;
  return plain ? get_space_latex(space_kind_) : get_space_latex_mediawiki(space_kind_);
}

std::string CMlSpace::GenerateAsciiMath(const AsciiMathExportSettings&) {
  std::string text;
  // A count of zero or less gives an empty string.
  for (int32_t i = 0; i < get_space_count(space_kind_); ++i) text += "\\ ";
  return text;
}

std::string CMlSpace::GenerateQuery(const AsciiMathExportSettings&) { return " "; }

std::string CMlSpace::GenerateMathSpeech(const SpeechExportSettings&) { return {}; }

bool CMlComment::GenerateMathML(markup_document& doc, markup_element& parent, uint8_t, uint8_t,
                                const MathMLExportSettings&) {
  parent.AppendChild(doc.CreateComment(text_));
  return true;
}

std::string CMlComment::GenerateLatex(const LatexExportSettings& settings) {
  // The line end closes the comment. Without it TeX would swallow whatever the next node writes on
  // the same line.
  return "%" + text_ + settings.LineEnd;
}

bool CMlAlign::GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t,
                              const MathMLExportSettings&) {
  markup_element target = OpenContentWrapper(parent, content, doc);
  target.AppendChild(doc.CreateElement("malignmark"));
  return true;
}

void CMlAlign::WriteVqf(const ImportSettings&, std::string& out) { out += '&'; }

std::string CMlAlign::GenerateLatex(const LatexExportSettings& settings) {
  // In a line of an aligned pile, or a cell of a matrix of aligned pairs, the
  // mark is a column break of its environment.
  for (const CMlTemplate* node = GetParent(); node != nullptr; node = node->GetParent()) {
    // The nearest matrix or multi-line node decides, and other templates on the way up, such as
    // boxes, are passed over. Both breaks stop the climb, so a mark in a plain matrix does not
    // become a column break of an aligned pile further out.
    if (const auto* matrix = dynamic_cast<const CMlMatrix*>(node)) {
      if (matrix->AlignsPairs()) return std::string(1, k_latex_alignment_mark);
      break;
    }
    if (node->GetKind() != cml_multi_line) continue;
    if (node->GetAlignmentFlag() != 0) return std::string(1, k_latex_alignment_mark);
    break;
  }
  // Outside an aligned environment a bare mark would be a TeX error, so the result is empty or a
  // comment.
  if (settings.LaTeXExpWarningComment != 1) return {};
  return MakeLatexComment(k_not_converted, "align", settings.LineEnd);
}

void CMlStrut::WriteVqf(const ImportSettings&, std::string& out) { out += "\\MS"; }

std::string CMlStrut::GenerateLatex(const LatexExportSettings&) { return "\\mathstrut "; }
