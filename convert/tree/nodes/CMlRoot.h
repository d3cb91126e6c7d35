/*
 * Keeps a kind number and two boxes for a radical, and lets the two private tests on the kind tell
 * the writers whether the index takes part. The kind is fixed at construction and is not checked
 * there.
 */
#pragma once
// Radicals: square root (11), root with index (12) and their right-to-left
// forms (61, 62).
#include "convert/tree/nodes/CMlBox.h"

class CMlRoot : public CMlTemplate {
 public:
  explicit CMlRoot(int32_t kind);

  bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  void WriteVqf(const ImportSettings& settings, std::string& out) override;
  std::string GenerateLatex(const LatexExportSettings& settings) override;
  std::string GenerateAsciiMath(const AsciiMathExportSettings& settings) override;
  std::string GenerateQuery(const AsciiMathExportSettings& settings) override;
  std::string GenerateMathSpeech(const SpeechExportSettings& settings) override;

  CMlBox* GetRadicand() const { return radicand_; }
  // Not null for a square root either: the box exists but is not written.
  CMlBox* GetIndex() const { return index_; }
  int32_t GetRootKind() const { return kind_; }

 private:
  // No kind satisfies both tests, and a kind outside the four satisfies neither.
  bool Square() const { return kind_ == 11 || kind_ == 61; }
  bool Indexed() const { return kind_ == 12 || kind_ == 62; }

  int32_t kind_;
  CMlBox* radicand_;
  CMlBox* index_;
};
