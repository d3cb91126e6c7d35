#pragma once
// The suite's concrete part for page items selected on the layout.
#include "plugin/VQSuiteCSB.h"

class VQSuiteLayoutCSB : public VQSuiteCSB {
 public:
  using VQSuiteCSB::VQSuiteCSB;
  std::int16_t SelectionHasEquation() override;
  std::int32_t EditSelectedEquations() override;
  std::int16_t GetFirstEquation(UIDRef& out) override;
  std::int32_t CountSelectedItems() override;
  std::int16_t SelectionHasInlineEquation() override;
  std::int16_t GetSingleSelectedItem(UIDRef& out) override;
  std::int16_t CanActOnEquation() override;
  std::int16_t SelectionHasGraphic() override;
  std::int16_t GetFirstGraphic(UIDRef& out) override;
  std::int16_t IsPointInSelectedEquation(const PMPoint& point) override;
  std::int32_t AlignSelectedEquations() override;
  // The selected items (the host's standard filter); empty for none.
  virtual UIDList GetSelectedItems();
};
