#pragma once
// A pile of lines (native "\M"): the whole equation when its parent is the
// root, or nested inside a construct. Each line is a box.
#include <vector>

#include "convert/tree/nodes/CMlBox.h"

class CMlMultiLine : public CMlTemplate {
 public:
  CMlMultiLine(int32_t horizontal_alignment, int32_t vertical_alignment, int32_t line_count);
  ~CMlMultiLine() override;

  bool GenerateMathML(CMlXMLDocument& doc, CMlXMLElement& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  std::string GenerateVqf(const ImportSettings& settings) override;
  std::string GenerateLatex(const LatexExportSettings& settings) override;
  std::string GenerateAsciiMath(const AsciiMathExportSettings& settings) override;
  std::string GenerateQuery(const AsciiMathExportSettings& settings) override;
  std::string GenerateMathSpeech(const SpeechExportSettings& settings) override;

  // After lines were added as children: they become the lines.
  void RebuildLines();
  int32_t GetLineCount() const { return static_cast<int32_t>(lines_.size()); }
  CMlBase* GetLine(int32_t index) const;

 private:
  bool TopLevel() const;

  int32_t horizontal_;
  int32_t vertical_;
  std::vector<CMlBase*> lines_;
};
