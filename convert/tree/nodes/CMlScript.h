#pragma once
// A base with limits or scripts carried by one template (kinds 21-29): limits
// under and over a base, and large operators with scripts or limits.
#include "convert/tree/nodes/CMlBox.h"

class CMlScript : public CMlTemplate {
 public:
  explicit CMlScript(int32_t kind);

  bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  void WriteVqf(const ImportSettings& settings, std::string& out) override;
  void PropagateScriptSize(int32_t& level, double script_size, const std::string& script_unit, double sub_size,
                           const std::string& sub_unit) override;
  std::string GenerateLatex(const LatexExportSettings& settings) override;
  std::string GenerateAsciiMath(const AsciiMathExportSettings& settings) override;
  std::string GenerateQuery(const AsciiMathExportSettings& settings) override;
  std::string GenerateMathSpeech(const SpeechExportSettings& settings) override;

  // True for kinds 22 and 28 whose base writes the query text " lim ": the
  // condition then receives the lower box's query text.
  bool GetLimitCondition(const AsciiMathExportSettings& settings, std::string& condition);

  CMlBox* GetBase() const { return base_; }
  CMlBox* GetLower() const { return lower_; }
  CMlBox* GetUpper() const { return upper_; }
  int32_t GetScriptKind() const { return kind_; }
  void SetKind(int32_t kind) { kind_ = kind; }

 private:
  bool UsesLower() const;
  bool UsesUpper() const;

  int32_t kind_;
  CMlBox* base_;
  CMlBox* lower_;
  CMlBox* upper_;
};
