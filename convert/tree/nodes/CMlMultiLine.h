#pragma once
// A pile of lines (native "\M"): the whole equation when its parent is the
// root, or nested inside a construct. Each line is a box.
#include <vector>

#include "convert/tree/nodes/CMlBox.h"

// What an alignment mark writes into the LaTeX of a line of an aligned pile;
// the pile turns the marks that stand at the line's top level into column
// breaks and drops the rest. A control byte that no other writer produces,
// so the "&" of a matrix or an escaped "\&" in the line is never taken for one.
inline constexpr char k_latex_alignment_mark = '\x1F';

// The horizontal alignment of lines lined up at their relation signs and marks.
inline constexpr int32_t k_align_at_relations = 3;

// A line's LaTeX cut at the alignment marks at its top level into "{piece} & "
// columns, appended to `out`; the other marks are dropped. Returns the
// number of columns.
int append_aligned_latex(const std::string& line, std::string& out);

class CMlMultiLine : public CMlTemplate {
 public:
  CMlMultiLine(int32_t horizontal_alignment, int32_t vertical_alignment, int32_t line_count);
  ~CMlMultiLine() override;

  bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  void WriteVqf(const ImportSettings& settings, std::string& out) override;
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
