/*
 * Keeps one selection at a time, page items or a text range, and answers suite queries and
 * baseline shift calls from it. QuerySuite works through the abstract selection class, while
 * QueryConcreteParts builds the object of the current mode and gives it a target part holding a
 * copy of the selection. Text edits have to be reported through TextInserted and TextDeleted, or
 * the stored range drifts off its characters. The baseline shift calls share attribute_target,
 * which turns either mode into a story, a start and a length.
 */
#include "plugin/host/memory/MemorySelection.h"

#include <algorithm>

#include "plugin/host/memory/MemoryDocument.h"
#include "plugin/host/memory/MemoryObjectModel.h"

namespace {

class LayoutTargetPart : public CPMUnknown<ILayoutTarget> {
 public:
  LayoutTargetPart(IHostObject* boss, UIDList items) : CPMUnknown(boss), items_(std::move(items)) {}
  UIDList GetItems() override { return items_; }

 private:
  // Copied when the part is made, so a later change of the selection does not reach it.
  UIDList items_;
};

class TextTargetPart : public CPMUnknown<ITextTarget> {
 public:
  TextTargetPart(IHostObject* boss, UIDRef story, std::int32_t start, std::int32_t end)
      : CPMUnknown(boss), story_(story), start_(start), end_(end) {}
  bool GetTextFocus(UIDRef& story, std::int32_t& start, std::int32_t& end) override {
    // Without a valid story the three outputs are left untouched.
    if (!story_.IsValid()) return false;
    story = story_;
    start = start_;
    end = end_;
    return true;
  }

 private:
  UIDRef story_;
  std::int32_t start_, end_;
};

template <class T>
void destroy_part(IPMUnknown* p) {
  // The cast gives delete the part's real type, so T must be the type that was created for the
  // same AddPart call.
  delete static_cast<T*>(p);
}

}  // namespace

void MemorySelection::Clear() {
  mode_ = mode::none;
  items_.clear();
  story_ = UIDRef();
}

void MemorySelection::TextInserted(const UIDRef& story, std::int32_t index, std::int32_t count) {
  if (mode_ != mode::text || !(story == story_)) return;
  // Only positions past the insertion point move. With the range 5 to 8, two characters inserted
  // at 5 make it 5 to 10, while two inserted at 8 leave it as it was.
  if (start_ > index) start_ += count;
  if (end_ > index) end_ += count;
}

void MemorySelection::TextDeleted(const UIDRef& story, std::int32_t start, std::int32_t count) {
  if (mode_ != mode::text || !(story == story_)) return;
  // A position inside the deleted stretch falls back to its start. Deleting 4 characters from 3
  // turns the range 5 to 10 into 3 to 6: 5 - 4 is below 3 and is raised to 3, and 10 - 4 is 6.
  const auto moved = [&](std::int32_t p) { return p <= start ? p : std::max(start, p - count); };
  start_ = moved(start_);
  end_ = moved(end_);
}

void MemorySelection::SelectItems(const UIDList& items) {
  Clear();
  // An empty list therefore means no selection, not a layout selection of nothing.
  if (items.empty()) return;
  mode_ = mode::layout;
  items_ = items;
}

void MemorySelection::SelectText(const UIDRef& story, std::int32_t start, std::int32_t end) {
  Clear();
  mode_ = mode::text;
  story_ = story;
  start_ = start;
  end_ = end;
}

bool MemorySelection::GetTextFocus(UIDRef& story, std::int32_t& start, std::int32_t& end) {
  if (mode_ != mode::text) return false;
  story = story_;
  start = start_;
  end = end_;
  return true;
}

IPMUnknown* MemorySelection::QuerySuite(PMIID iid) {
  if (mode_ == mode::none) return nullptr;
  const ClassID concrete = mode_ == mode::layout ? kLayoutSelectionBoss : kTextSelectionBoss;
  // The abstract class is the same for both modes, so the concrete class decides whether the suite
  // fits the present selection.
  if (!objects_.ClassHasInterface(concrete, iid)) return nullptr;
  HostObject* abstract = objects_.MakeObject(kAbstractSelectionBoss);
  if (abstract == nullptr) return nullptr;
  IPMUnknown* suite = abstract->QueryInterface(iid);
  abstract->Release();
  return suite;
}

std::vector<IPMUnknown*> MemorySelection::QueryConcreteParts(PMIID iid) {
  std::vector<IPMUnknown*> parts;
  HostObject* part = nullptr;
  if (mode_ == mode::layout) {
    // MakeObject runs this before it adds the plug-in's parts, so the target is in place when they
    // are created.
    part = objects_.MakeObject(kLayoutSelectionBoss, [this](HostObject& o) {
      o.AddPart(IID_ILAYOUTTARGET, new LayoutTargetPart(&o, items_), &destroy_part<LayoutTargetPart>);
    });
  } else if (mode_ == mode::text) {
    part = objects_.MakeObject(kTextSelectionBoss, [this](HostObject& o) {
      o.AddPart(IID_ITEXTTARGET, new TextTargetPart(&o, story_, start_, end_), &destroy_part<TextTargetPart>);
    });
  }
  // This happens only with no selection: given an extra callback, MakeObject builds an object even
  // for an unknown class.
  if (part == nullptr) return parts;
  if (IPMUnknown* suite = part->QueryInterface(iid)) parts.push_back(suite);
  part->Release();
  return parts;
}

bool MemorySelection::FindText(const UIDRef& story, std::int32_t start, std::int32_t end, const std::u32string& text,
                               std::int32_t& found_start, std::int32_t& found_end) {
  IDataBase* db = story.GetDataBase();
  if (db == nullptr || text.empty() || start < 0 || end <= start) return false;
  const std::u32string range = db->StoryText(story.GetUID(), start, end - start);
  const std::size_t at = range.find(text);
  if (at == std::u32string::npos) return false;
  // The match is counted from the start of the range: with start 10, a two-character text found at
  // 3 gives 13 to 15.
  found_start = start + static_cast<std::int32_t>(at);
  found_end = found_start + static_cast<std::int32_t>(text.size());
  return true;
}

bool MemorySelection::attribute_target(UIDRef& story, std::int32_t& start, std::int32_t& length) {
  if (mode_ == mode::text) {
    story = story_;
    start = start_;
    // A range from 4 to 9 gives length 5; a bare insertion point gives 0 and still counts as a
    // target.
    length = end_ - start_;
    return story.IsValid();
  }
  // Several items have no single anchor, so exactly one must be selected.
  if (mode_ != mode::layout || items_.size() != 1) return false;
  IDataBase* db = items_[0].GetDataBase();
  // The item's parent, not the item itself, has to be the inline object anchored in a story; the
  // anchor takes up one character, hence the length of 1.
  const UID holder = db->Parent(items_[0].GetUID());
  UID story_uid = kInvalidUID;
  if (db->Kind(holder) != ItemKind::inline_object || !db->InlineAnchor(holder, story_uid, start)) return false;
  story = UIDRef(db, story_uid);
  length = 1;
  return true;
}

bool MemorySelection::CanApply() {
  UIDRef story;
  std::int32_t start = 0, length = 0;
  return attribute_target(story, start, length);
}

bool MemorySelection::GetBaselineShift(float& shift) {
  UIDRef story;
  std::int32_t start = 0, length = 0;
  if (!attribute_target(story, start, length)) return false;
  // Only the first character is read, so a range with mixed shifts reports the shift at its start.
  shift = story.GetDataBase()->BaselineShift(story.GetUID(), start);
  return true;
}

ErrorCode MemorySelection::SetBaselineShift(float shift) {
  UIDRef story;
  std::int32_t start = 0, length = 0;
  // The refusal flag stops writing only; CanApply and GetBaselineShift go on answering.
  if (refuse_attributes || !attribute_target(story, start, length)) return kFailure;
  auto* doc = dynamic_cast<MemoryDocument*>(story.GetDataBase());
  return doc && doc->SetBaselineShift(story.GetUID(), start, length, shift) ? kSuccess : kFailure;
}
