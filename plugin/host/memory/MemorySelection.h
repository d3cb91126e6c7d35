#pragma once
// The selection of the in-memory host: page items of the front document, or a
// text range. Suites are made for it from the plug-in's add-ins to the host's
// selection classes.
#include "plugin/host/ISelection.h"

class MemoryObjectModel;

class MemorySelection : public ISelectionMgr, public ITextAttributeSuite {
 public:
  explicit MemorySelection(MemoryObjectModel& objects) : objects_(objects) {}

  void Clear();
  // The text range follows changes of its story, as the host's selection does.
  void TextInserted(const UIDRef& story, std::int32_t index, std::int32_t count);
  void TextDeleted(const UIDRef& story, std::int32_t start, std::int32_t count);
  bool IsText() const { return mode_ == mode::text; }
  UIDList Items() const { return items_; }

  // ISelectionMgr
  IPMUnknown* QuerySuite(PMIID iid) override;
  std::vector<IPMUnknown*> QueryConcreteParts(PMIID iid) override;
  bool HasSelection() override { return mode_ != mode::none; }
  void SelectItems(const UIDList& items) override;
  void SelectText(const UIDRef& story, std::int32_t start, std::int32_t end) override;
  bool GetTextFocus(UIDRef& story, std::int32_t& start, std::int32_t& end) override;
  ITextAttributeSuite* TextAttributes() override { return this; }
  bool FindText(const UIDRef& story, std::int32_t start, std::int32_t end, const std::u32string& text,
                std::int32_t& found_start, std::int32_t& found_end) override;

  // ITextAttributeSuite
  bool CanApply() override;
  bool IsRefused() override { return refuse_attributes; }
  bool GetBaselineShift(float& shift) override;
  ErrorCode SetBaselineShift(float shift) override;

  bool refuse_attributes = false;

 private:
  enum class mode { none, layout, text };
  // The story and index of the character the attributes apply to: the start of the
  // text range, or the anchor of a selected inline frame.
  bool attribute_target(UIDRef& story, std::int32_t& start, std::int32_t& length);

  MemoryObjectModel& objects_;
  mode mode_ = mode::none;
  UIDList items_;
  UIDRef story_;
  std::int32_t start_ = 0, end_ = 0;
};
