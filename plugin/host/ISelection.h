#pragma once
// The user's selection: page items on the layout, or a text range (a caret when
// empty). Plug-ins ask it for their selection suites: an abstract part that
// forwards to one concrete part per kind of selection target.
#include <cstdint>
#include <string>
#include <vector>

#include "plugin/host/HostIDs.h"
#include "plugin/host/IPMUnknown.h"

class ILayoutTarget : public IPMUnknown {
 public:
  // The selected items with the host's standard item filter.
  virtual UIDList GetItems() = 0;
};

class ITextTarget : public IPMUnknown {
 public:
  // The story and range of the text focus; false without one.
  virtual bool GetTextFocus(UIDRef& story, std::int32_t& start, std::int32_t& end) = 0;
};

// The host's character attributes of the current selection.
class ITextAttributeSuite {
 public:
  virtual ~ITextAttributeSuite() = default;
  virtual bool CanApply() = 0;
  virtual bool IsRefused() = 0;  // the selection may not be changed
  virtual bool GetBaselineShift(float& shift) = 0;
  virtual ErrorCode SetBaselineShift(float shift) = 0;
};

class ISelectionMgr {
 public:
  virtual ~ISelectionMgr() = default;
  // The abstract part of a suite for the current selection, with a reference; null
  // when no part of the selection supports it.
  virtual IPMUnknown* QuerySuite(PMIID iid) = 0;
  // The concrete parts that carry the suite, for its abstract part; references added.
  virtual std::vector<IPMUnknown*> QueryConcreteParts(PMIID iid) = 0;
  virtual bool HasSelection() = 0;
  virtual void SelectItems(const UIDList& items) = 0;
  virtual void SelectText(const UIDRef& story, std::int32_t start, std::int32_t end) = 0;
  virtual bool GetTextFocus(UIDRef& story, std::int32_t& start, std::int32_t& end) = 0;
  virtual ITextAttributeSuite* TextAttributes() = 0;
  // Searches a text range for a text: true and the match's range [start, end).
  virtual bool FindText(const UIDRef& story, std::int32_t start, std::int32_t end, const std::u32string& text,
                        std::int32_t& found_start, std::int32_t& found_end) = 0;
};
