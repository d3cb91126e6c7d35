#pragma once
// Inserting a piece of native equation text at the caret, replacing a block
// selection, with undo: the procedure that paste, macro insertion and MathML
// insertion share. The command that holds one keeps the removal of the
// replaced selection, where the read nodes went, and the deletion undo
// builds over them.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "editor/ceqn_editor.h"

class caction_blockdelete;

class native_insertion {
 public:
  struct options {
    bool check_length = true;  // texts under 50 bytes beep and fail
    bool marked_native = false;  // keeps its own styles (no automatic styles)
    bool mark_tree = true;     // the whole tree is measured anew afterwards
  };

  native_insertion();
  ~native_insertion();
  native_insertion(const native_insertion&) = delete;
  native_insertion& operator=(const native_insertion&) = delete;

  // Reads the text at the caret's size level and splices it in. False with
  // the tree as it was: a short or unreadable text, a selection that could
  // not be removed, or a failed splice (the removed selection is put back).
  bool insert(ceqn_editor& editor, std::string_view text, const options& how);
  // After a failed insert: the text read whole as an equation with nothing in it.
  bool read_empty() const { return read_empty_; }
  // The inserted nodes go and the replaced selection comes back; redo
  // reverses it. False when the deletion cannot be made (nothing changes).
  bool undo(ceqn_editor& editor);
  bool redo(ceqn_editor& editor);
  // After insert: the box the nodes went into (its multi-line box when it is
  // a line: a piece of several lines may have wrapped it into one), and what
  // removing the replaced selection put in. False before an insertion.
  bool placed_nodes(std::vector<const ceq*>& out) const;

  static constexpr size_t min_length = 50;

 private:
  // The caret's start for the new nodes; false when a real selection could
  // not be removed.
  bool clear_selection(ceqn_editor& editor);

  std::unique_ptr<caction_blockdelete> replaced_;  // removed the selection, or null
  insertion_range range_;
  ceq* before_ = nullptr;  // the node before the first inserted one (null: box start)
  std::unique_ptr<caction_blockdelete> removal_;  // built by the first undo
  bool read_empty_ = false;
};
