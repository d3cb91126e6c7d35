#pragma once
// Fractions, long divisions, the stacked pair without a bar and the angle
// division (template kinds 6-10, 13, 14, 52, 54, 55, 60).
#include "convert/tree/nodes/CMlBox.h"

class CMlFraction : public CMlTemplate {
 public:
  // value: the bar glyph written natively, -1 for the kind's default.
  CMlFraction(int32_t kind, int32_t value);

  bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  void WriteVqf(const ImportSettings& settings, std::string& out) override;
  void PropagateScriptSize(int32_t& level, double script_size, const std::string& script_unit, double sub_size,
                           const std::string& sub_unit) override;
  std::string GenerateLatex(const LatexExportSettings& settings) override;
  std::string GenerateAsciiMath(const AsciiMathExportSettings& settings) override;
  std::string GenerateQuery(const AsciiMathExportSettings& settings) override;
  std::string GenerateMathSpeech(const SpeechExportSettings& settings) override;

  CMlBox* GetNumerator() const { return numerator_; }
  // Null for kinds 13, 54 and 60, which have the dividend only.
  CMlBox* GetDenominator() const { return denominator_; }
  void SetKind(int32_t kind) { kind_ = kind; }
  int32_t GetFractionKind() const { return kind_; }
  int32_t GetValue() const { return value_; }
  // The value, or the kind's default bar glyph (-1 for 52 and unknown kinds).
  int32_t GetBarGlyph() const;

 private:
  std::string BoxText(CMlBox* box, std::string (CMlBase::*writer)(const AsciiMathExportSettings&),
                      const AsciiMathExportSettings& settings) const;

  int32_t kind_;
  int32_t value_;
  CMlBox* numerator_;
  CMlBox* denominator_ = nullptr;
};
