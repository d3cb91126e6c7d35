#pragma once
// Integrals with their integrand and limits (template kinds 30-34). The sign is
// an integral symbol (plain, contour, clockwise, anticlockwise; 1-3 signs) or
// a stretchy glyph (43, 44 arrow contours).
#include "convert/tree/nodes/CMlBox.h"

class CMlIntegral : public CMlTemplate {
 public:
  CMlIntegral(int32_t kind, uint8_t symbol_flag, int32_t sign_type, int32_t count);

  bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  void WriteVqf(const ImportSettings& settings, std::string& out) override;
  void PropagateScriptSize(int32_t& level, double script_size, const std::string& script_unit, double sub_size,
                           const std::string& sub_unit) override;
  std::string GenerateLatex(const LatexExportSettings& settings) override;
  std::string GenerateAsciiMath(const AsciiMathExportSettings& settings) override;
  std::string GenerateQuery(const AsciiMathExportSettings& settings) override;
  std::string GenerateMathSpeech(const SpeechExportSettings& settings) override;

  CMlBox* GetIntegrand() const { return integrand_; }
  CMlBox* GetUpper() const { return upper_; }
  CMlBox* GetLower() const { return lower_; }
  int32_t GetIntegralKind() const { return kind_; }
  uint8_t GetSymbolFlag() const { return symbol_flag_; }
  int32_t GetSignType() const { return sign_type_; }
  int32_t GetSignCount() const { return count_; }
  void SetKind(int32_t kind) { kind_ = kind; }
  // A single integral symbol becomes the stretchy glyph of its kind, which
  // grows with the integrand from twice the size (a displayed integral's sign).
  void SetStretchySign();

 private:
  // 0 plain, 1 contour, 2 clockwise, 3 anticlockwise, -1 outside the table.
  int SignClass() const;

  int32_t kind_;
  uint8_t symbol_flag_;
  int32_t sign_type_;
  int32_t count_;
  CMlBox* integrand_;
  CMlBox* upper_;
  CMlBox* lower_;
};
