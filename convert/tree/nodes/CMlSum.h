/*
 * Declares a template node made of an operator number, a kind and three boxes, with one writer for
 * each output format. The kind alone decides which boxes the writers use.
 */
#pragma once
// A large operator that owns its operand (kinds 35-39): no limits, a subscript,
// sub- and superscript, a limit below, or limits below and above.
#include "convert/tree/nodes/CMlBox.h"

class CMlSum : public CMlTemplate {
 public:
  // The kind is stored unchecked. Outside 35-39 most text writers return an empty string once the
  // operator has a name.
  CMlSum(int32_t kind, int32_t operator_number);

  bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  void WriteVqf(const ImportSettings& settings, std::string& out) override;
  void PropagateScriptSize(int32_t& level, double script_size, const std::string& script_unit, double sub_size,
                           const std::string& sub_unit) override;
  std::string GenerateLatex(const LatexExportSettings& settings) override;
  std::string GenerateAsciiMath(const AsciiMathExportSettings& settings) override;
  std::string GenerateQuery(const AsciiMathExportSettings& settings) override;
  std::string GenerateMathSpeech(const SpeechExportSettings& settings) override;

  CMlBox* GetOperand() const { return operand_; }
  CMlBox* GetUpper() const { return upper_; }
  CMlBox* GetLower() const { return lower_; }
  int32_t GetSumKind() const { return kind_; }
  int32_t GetOperator() const { return operator_; }
  // Changes the form without touching the boxes, so a limit the new kind does not use keeps its
  // content and reappears if the kind is set back.
  void SetKind(int32_t kind) { kind_ = kind; }

 private:
  int32_t kind_;
  int32_t operator_;
  // Set once by the constructor to boxes added as children of this node.
  CMlBox* operand_;
  CMlBox* upper_;
  CMlBox* lower_;
};
