#pragma once
// The plug-in's selection suite: what every command asks about the user's
// selection. The abstract part forwards each call to the concrete parts of the
// current selection (page items on the layout, or text).
#include <cstdint>

#include "plugin/host/IPMUnknown.h"
#include "plugin/host/PMString.h"

// The inline graphic that InsertInlineEquation placed (an edit job's target).
struct EquationInfo {
  UIDRef frame;
};

class IVQSuite : public IPMUnknown {
 public:
  virtual std::int16_t SelectionHasEquation() = 0;
  virtual std::int16_t HasTextFocus() = 0;
  virtual std::int32_t EditSelectedEquations() = 0;
  virtual std::int32_t InsertInlineEquation(const PMString& eps_path, EquationInfo& info) = 0;
  virtual std::int16_t GetFirstEquation(UIDRef& out) = 0;
  virtual std::int32_t CountSelectedItems() = 0;
  virtual std::int16_t SelectionHasInlineEquation() = 0;
  virtual std::int16_t GetSingleSelectedItem(UIDRef& out) = 0;
  virtual std::int16_t CanActOnEquation() = 0;
  virtual std::int16_t HasSelectedText() = 0;
  virtual std::int16_t SelectionHasGraphic() = 0;
  virtual std::int16_t CanConvertAtCaret() = 0;
  virtual std::int16_t GetSelectedText(PMString& text, UIDRef& story, std::int32_t& start, std::int32_t& end) = 0;
  virtual std::int16_t GetFirstGraphic(UIDRef& out) = 0;
  virtual std::int16_t IsPointInSelectedEquation(const PMPoint& point) = 0;
  virtual std::int32_t AlignSelectedEquations() = 0;
  virtual std::int32_t AlignEquationBeforeCaret() = 0;
};
