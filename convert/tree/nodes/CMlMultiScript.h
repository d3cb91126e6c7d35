#pragma once
// Sub- and superscript pairs around one base: post-scripts (kinds 15, 16, 17)
// after it and pre-scripts (18, 19, 20) before it.
#include <vector>

#include "convert/tree/nodes/CMlBox.h"
#include "core/base/block_pool_allocator.h"

class CMlMultiScript : public CMlTemplate {
 public:
  CMlMultiScript(int32_t pre_count, int32_t post_count);
  ~CMlMultiScript() override;

  bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  void WriteVqf(const ImportSettings& settings, std::string& out) override;
  void PropagateScriptSize(int32_t& level, double script_size, const std::string& script_unit, double sub_size,
                           const std::string& sub_unit) override;
  std::string GenerateLatex(const LatexExportSettings& settings) override;
  std::string GenerateAsciiMath(const AsciiMathExportSettings& settings) override;
  std::string GenerateQuery(const AsciiMathExportSettings& settings) override;
  std::string GenerateMathSpeech(const SpeechExportSettings& settings) override;

  // Pair indexes outside the side's count are ignored (setters) or give null.
  void SetPreScriptKind(int32_t index, int32_t kind);
  void SetPostScriptKind(int32_t index, int32_t kind);
  CMlBox* GetBase() const { return base_; }
  CMlBox* GetPreSubscript(int32_t index) const;
  CMlBox* GetPreSuperscript(int32_t index) const;
  CMlBox* GetPostSubscript(int32_t index) const;
  CMlBox* GetPostSuperscript(int32_t index) const;
  int32_t GetPreCount() const { return static_cast<int32_t>(pre_kinds_.size()); }
  int32_t GetPostCount() const { return static_cast<int32_t>(post_kinds_.size()); }
  int32_t GetPreScriptKind(int32_t index) const;
  int32_t GetPostScriptKind(int32_t index) const;

  // No pre-scripts, one post-script pair of kind 16, and a base whose query
  // text is exactly " log ".
  bool IsLogWithBase(const AsciiMathExportSettings& settings);

 private:
  CMlBox* base_;
  pooled_vector<int32_t> pre_kinds_;
  pooled_vector<int32_t> post_kinds_;
  pooled_vector<CMlBox*> pre_sub_, pre_super_, post_sub_, post_super_;
};
