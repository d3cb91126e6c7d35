#pragma once
// Base of every composite node: an ordered list of owned children. Every slot
// of a composite node (numerator, radicand, cell, line) is a CMlBox.
#include <memory>
#include <vector>

#include "convert/tree/nodes/CMlBase.h"
#include "core/base/block_pool_allocator.h"

class CMlTemplate : public CMlBase {
 public:
  CMlTemplate() : CMlBase(cml_other, true) {}
  ~CMlTemplate() override;

  bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  void WriteVqf(const ImportSettings& settings, std::string& out) override;
  void PropagateScriptSize(int32_t& level, double script_size, const std::string& script_unit, double sub_size,
                           const std::string& sub_unit) override;
  std::string GenerateLatex(const LatexExportSettings& settings) override;
  std::string GenerateAsciiMath(const AsciiMathExportSettings& settings) override;
  std::string GenerateQuery(const AsciiMathExportSettings& settings) override;
  std::string GenerateMathSpeech(const SpeechExportSettings& settings) override;
  void PropagateColor(uint32_t color, int32_t color_index, uint8_t apply) override;
  void DefaultFontStyle() override;

  // Appends the node (taking ownership), makes this its parent, returns it.
  template <class Node>
  Node* AddChild(Node* node) {
    AdoptChild(node);
    return node;
  }
  int GetChildCount() const { return static_cast<int>(children_.size()); }
  CMlBase* GetChild(int index) const;
  // Hands the last child back to the caller without deleting it (no-op when empty).
  CMlBase* RemoveLastChild();
  // Hands every child back to the caller without deleting them.
  void ClearChildren();
  bool HasChildOfKind(int32_t kind) const;

  uint8_t GetAlignmentFlag() const { return alignment_; }
  void SetAlignmentFlag(uint8_t flag) { alignment_ = flag; }

 protected:
  explicit CMlTemplate(int32_t kind) : CMlBase(kind, true) {}
  // The children's MathML into `parent` (content and row flags as given).
  bool GenerateChildrenMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                              const MathMLExportSettings& options);
  // A box child's MathML with the usual flags (content 0, row 1).
  static bool WriteBox(CMlBase* box, markup_document& doc, markup_element& parent,
                       const MathMLExportSettings& options, uint8_t row = 1);

 private:
  void AdoptChild(CMlBase* node);
  // The child at `index` is a thin space that TeX would set by itself there
  // (after a function name written as its command): the LaTeX leaves it out.
  bool IsSpaceTeXMakes(size_t index) const;

  pooled_vector<CMlBase*> children_;  // owned
  uint8_t alignment_ = 0;
};

// The node as a composite node; null for a leaf (or null).
inline CMlTemplate* as_template(CMlBase* node) {
  return node != nullptr && node->IsComposite() ? static_cast<CMlTemplate*>(node) : nullptr;
}
inline const CMlTemplate* as_template(const CMlBase* node) {
  return node != nullptr && node->IsComposite() ? static_cast<const CMlTemplate*>(node) : nullptr;
}
