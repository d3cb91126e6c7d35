#pragma once
// The suite's abstract part: forwards each call to the concrete parts of the
// current selection, from the last to the first, and answers with the first
// non-zero answer. Calls that change the document run inside a host sequence
// and leave their answer as the host's global error code.
#include "plugin/IVQSuite.h"

class VQSuiteASB : public CPMUnknown<IVQSuite> {
 public:
  using CPMUnknown<IVQSuite>::CPMUnknown;
  std::int16_t SelectionHasEquation() override;
  std::int16_t HasTextFocus() override;
  std::int32_t EditSelectedEquations() override;
  std::int32_t InsertInlineEquation(const PMString& eps_path, EquationInfo& info) override;
  std::int16_t GetFirstEquation(UIDRef& out) override;
  std::int32_t CountSelectedItems() override;
  std::int16_t SelectionHasInlineEquation() override;
  std::int16_t GetSingleSelectedItem(UIDRef& out) override;
  std::int16_t CanActOnEquation() override;
  std::int16_t HasSelectedText() override;
  std::int16_t SelectionHasGraphic() override;
  std::int16_t CanConvertAtCaret() override;
  std::int16_t GetSelectedText(PMString& text, UIDRef& story, std::int32_t& start, std::int32_t& end) override;
  std::int16_t GetFirstGraphic(UIDRef& out) override;
  std::int16_t IsPointInSelectedEquation(const PMPoint& point) override;
  std::int32_t AlignSelectedEquations() override;
  std::int32_t AlignEquationBeforeCaret() override;

 private:
  template <class R, class F>
  R forward(F&& call, bool processed);
};
