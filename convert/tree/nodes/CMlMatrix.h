#pragma once
// The matrix template (kind 47): a grid of cells with a horizontal and a
// vertical alignment per cell and optional rules below rows and right of
// columns. A matrix without rows or columns writes nothing in any format.
#include <vector>

#include "convert/tree/nodes/CMlBox.h"

class CMlMatrix : public CMlTemplate {
 public:
  struct CellFormat {
    int32_t horizontal = 1;  // 0 left, 1 centre, 2 right
    int32_t vertical = 0;    // 1 top, 2 bottom, other none
    uint8_t line_below = 0;
    uint8_t line_right = 0;
  };

  // Negative counts are taken as 0.
  CMlMatrix(int32_t rows, int32_t columns, int32_t vertical_alignment, int32_t horizontal_alignment);
  ~CMlMatrix() override;

  bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  void WriteVqf(const ImportSettings& settings, std::string& out) override;
  std::string GenerateLatex(const LatexExportSettings& settings) override;
  std::string GenerateAsciiMath(const AsciiMathExportSettings& settings) override;
  std::string GenerateQuery(const AsciiMathExportSettings& settings) override;
  std::string GenerateMathSpeech(const SpeechExportSettings& settings) override;

  int32_t GetRowCount() const { return rows_; }
  int32_t GetColumnCount() const { return columns_; }
  // Null outside the grid.
  CMlBox* GetCell(int32_t row, int32_t column) const;
  const CellFormat* GetCellFormat(int32_t row, int32_t column) const;
  // Whether every column lines its cells up at their relations and marks: a
  // column per pair of aligned columns, as LaTeX's "aligned" with several pairs.
  bool AlignsPairs() const;
  // Every column as wide as the widest ("Same width" of the editor's matrix).
  void SetEqualColumns(bool equal) { equal_columns_ = equal; }
  // Ignored outside the grid.
  void SetCellFormat(int32_t row, int32_t column, int32_t horizontal, int32_t vertical, uint8_t line_below,
                     uint8_t line_right);

 private:
  bool Empty() const { return rows_ == 0 || columns_ == 0; }
  bool RowHasLine(int32_t row) const;
  bool ColumnHasLine(int32_t column) const;
  // The pairs as columns of an aligned environment, each cell cut at its mark.
  std::string GeneratePairsLatex(const LatexExportSettings& settings);
  std::string JoinRows(std::string (CMlBase::*writer)(const AsciiMathExportSettings&),
                       const AsciiMathExportSettings& settings, const char* open, const char* close);

  int32_t rows_;
  int32_t columns_;
  int32_t vertical_;
  int32_t horizontal_;
  bool equal_columns_ = false;
  std::vector<std::vector<CMlBox*>> cells_;  // [column][row], views of the children
  std::vector<std::vector<CellFormat>> formats_;
};
