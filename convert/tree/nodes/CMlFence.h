#pragma once
// Content between stretchy delimiters: both, left only or right only (template
// kinds 0, 1, 2). Each delimiter may carry a style of its own (native text only).
#include "convert/tree/nodes/CMlBox.h"

class CMlFence : public CMlTemplate {
 public:
  CMlFence(int32_t fence_kind, int32_t left_code, int32_t right_code);

  bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  void WriteVqf(const ImportSettings& settings, std::string& out) override;
  std::string GenerateLatex(const LatexExportSettings& settings) override;
  std::string GenerateAsciiMath(const AsciiMathExportSettings& settings) override;
  std::string GenerateQuery(const AsciiMathExportSettings& settings) override;
  std::string GenerateMathSpeech(const SpeechExportSettings& settings) override;

  void SetLeftAttribute(const CMlAttribute& style);
  void SetRightAttribute(const CMlAttribute& style);
  CMlBox* GetContent() const { return content_; }
  int32_t GetFenceKind() const { return fence_kind_; }
  void SetFenceKind(int32_t kind) { fence_kind_ = kind; }
  int32_t GetLeftCode() const { return left_code_; }
  int32_t GetRightCode() const { return right_code_; }
  void SetLeftCode(int32_t code) { left_code_ = code; }
  void SetRightCode(int32_t code) { right_code_ = code; }
  // A fence of fixed height: the font size and `steps` extra steps, whatever
  // the content ("\\bigl" and its kin); -1 sizes it to the content.
  void SetFixedHeight(int32_t steps) { fixed_steps_ = steps; }
  // How a fence that is not of fixed height grows with its content (the
  // editor's fence alignment modes): 3, in whole steps above the size, unless
  // a reader asks for another.
  void SetAlignmentMode(int32_t mode) { alignment_mode_ = mode; }

 private:
  bool HasLeft() const { return fence_kind_ == 0 || fence_kind_ == 1; }
  bool HasRight() const { return fence_kind_ == 0 || fence_kind_ == 2; }

  int32_t fence_kind_;
  int32_t left_code_;
  int32_t right_code_;
  int32_t fixed_steps_ = -1;
  int32_t alignment_mode_ = 3;
  CMlBox* content_;
  uint8_t left_set_ = 0;
  CMlAttribute left_style_;
  uint8_t right_set_ = 0;
  CMlAttribute right_style_;
};

// Delimiter texts of a stretchy-glyph code per format ("" when the format has none).
std::string fence_latex_text(int32_t code, int latex_mode);
std::string fence_asciimath_text(int32_t code);
std::string fence_query_text(int32_t code);
std::string fence_speech_text(int32_t code);
