/*
 * Lets a concrete part override only the calls its kind of selection can serve. The defaults also
 * steer the forwarding in VQSuiteASB, where 0 passes the call on to the next part and anything
 * else ends the search.
 */
#pragma once
// The common base of the suite's concrete parts: the default answers (0, and
// 1 = failure for the four operations that answer an error code).
#include "plugin/IVQSuite.h"

class VQSuiteCSB : public CPMUnknown<IVQSuite> {
 public:
  using CPMUnknown<IVQSuite>::CPMUnknown;
  std::int16_t SelectionHasEquation() override { return 0; }
  std::int16_t HasTextFocus() override { return 0; }
  // Here 0 would mean success, so an operation that a part does not support has to answer 1.
  std::int32_t EditSelectedEquations() override { return 1; }
  std::int32_t InsertInlineEquation(const PMString&, EquationInfo&) override { return 1; }
  std::int16_t GetFirstEquation(UIDRef&) override { return 0; }
  std::int32_t CountSelectedItems() override { return 0; }
  std::int16_t SelectionHasInlineEquation() override { return 0; }
  std::int16_t GetSingleSelectedItem(UIDRef&) override { return 0; }
  std::int16_t CanActOnEquation() override { return 0; }
  std::int16_t HasSelectedText() override { return 0; }
  std::int16_t SelectionHasGraphic() override { return 0; }
  std::int16_t CanConvertAtCaret() override { return 0; }
  // The output arguments stay unwritten, so callers must check the answer before they use them.
  std::int16_t GetSelectedText(PMString&, UIDRef&, std::int32_t&, std::int32_t&) override { return 0; }
  std::int16_t GetFirstGraphic(UIDRef&) override { return 0; }
  std::int16_t IsPointInSelectedEquation(const PMPoint&) override { return 0; }
  std::int32_t AlignSelectedEquations() override { return 1; }
  std::int32_t AlignEquationBeforeCaret() override { return 1; }
};
