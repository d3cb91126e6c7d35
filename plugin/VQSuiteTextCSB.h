#pragma once
// The suite's concrete part for a text selection or caret.
#include "plugin/VQSuiteCSB.h"

class VQSuiteTextCSB : public VQSuiteCSB {
 public:
  using VQSuiteCSB::VQSuiteCSB;
  std::int16_t HasTextFocus() override;
  std::int32_t InsertInlineEquation(const PMString& eps_path, EquationInfo& info) override;
  std::int16_t GetFirstEquation(UIDRef& out) override;
  std::int16_t CanActOnEquation() override;
  std::int16_t HasSelectedText() override;
  std::int16_t CanConvertAtCaret() override;
  std::int16_t GetSelectedText(PMString& text, UIDRef& story, std::int32_t& start, std::int32_t& end) override;
  std::int32_t AlignEquationBeforeCaret() override;

 private:
  bool focus(UIDRef& story, std::int32_t& start, std::int32_t& end);
  // The equations anchored in the one character at `index`.
  UIDList equations_at(const UIDRef& story, std::int32_t index);
};
