#pragma once
// The row container: every slot of a composite node is a box holding the row
// of nodes a reader places there.
#include "convert/tree/nodes/CMlTemplate.h"

class CMlBox : public CMlTemplate {
 public:
  CMlBox() : CMlTemplate(cml_box) {}

  // Applies the box's own style around its row.
  std::string GenerateLatex(const LatexExportSettings& settings) override;
  // Reads the row as a sequence: a limit, a logarithm with a base and a
  // derivative operator become the query service's bracketed forms.
  std::string GenerateQuery(const AsciiMathExportSettings& settings) override;

  // Exactly one child, a character run or a symbol.
  bool IsSingleCharacter() const;
};

// The root of every conversion tree.
class CMlTopEquation : public CMlTemplate {
 public:
  CMlTopEquation() : CMlTemplate(cml_top_equation) {}

  bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  // The "\CONTENT" block, LF line ends.
  void WriteVqf(const ImportSettings& settings, std::string& out) override;
  // Spoken children; trailing commas or the outermost end clause dropped.
  std::string GenerateMathSpeech(const SpeechExportSettings& settings) override;
};
