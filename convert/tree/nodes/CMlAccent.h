#pragma once
// An accent before (kind 0), after (1: primes, degree) or above (2) a base box.
#include "convert/tree/nodes/CMlBox.h"

class CMlAccent : public CMlTemplate {
 public:
  // template number: the native template carrying the accent, 0 or less for a
  // plain accent element (readers pass -1).
  CMlAccent(int32_t accent_kind, int32_t accent_code, int32_t template_number);

  bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  void WriteVqf(const ImportSettings& settings, std::string& out) override;
  std::string GenerateLatex(const LatexExportSettings& settings) override;
  std::string GenerateAsciiMath(const AsciiMathExportSettings& settings) override;
  std::string GenerateQuery(const AsciiMathExportSettings& settings) override;
  std::string GenerateMathSpeech(const SpeechExportSettings& settings) override;

  CMlBox* GetBase() const { return base_; }
  int32_t GetAccentKind() const { return accent_kind_; }
  int32_t GetAccentCode() const { return accent_code_; }

 private:
  int32_t accent_kind_;
  int32_t accent_code_;
  int32_t template_number_;
  CMlBox* base_;
};
