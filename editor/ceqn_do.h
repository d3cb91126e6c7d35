#pragma once
// A palette item group: turns an item index of one palette into one edit of
// the equation at the cursor and reports it in a do-result. A group's index
// in the editor's template-group or symbol-group list, and the item indices
// inside it, are a stored format (drag records, user item lists): never
// reorder them.
#include <cstdint>
#include <span>

class ceqn_do_result;
class ceqn_editor;

class ceqn_do {
 public:
  explicit ceqn_do(ceqn_editor* editor) : editor(editor) {}
  virtual ~ceqn_do() = default;
  ceqn_do(const ceqn_do&) = delete;
  ceqn_do& operator=(const ceqn_do&) = delete;

  // True when the edit was made and `result` describes it. False records
  // nothing: an index outside the group (negative ones too) says "This
  // feature is not supported yet.", a silent case says nothing, an item that
  // cannot act leaves the tree as it was.
  virtual bool do_item(ceqn_do_result& result, int32_t item);

  // Item indices 0 .. n - 1 the group acts on; silent cases may follow.
  virtual int32_t item_count() const = 0;
  // Indices that answer false without a message.
  virtual std::span<const int32_t> silent_items() const { return {}; }

  ceqn_editor* editor;  // not owned

 protected:
  // One item of the group, 0 <= item < item_count().
  virtual bool run_item(ceqn_do_result& result, int32_t item) = 0;

  static bool not_supported();
  // The error beep of items that need a usable item before the caret.
  static bool refuse_with_beep();
};
