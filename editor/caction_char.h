#pragma once
// A typed character. The first character makes the command; while the merge
// flag holds, later characters extend the same run, so that a typed word is
// one undo step. Undo removes the run with a block deletion (built the first
// time) and brings back the selection the first character replaced.
#include <cstdint>
#include <memory>

#include "editor/ceqn_action.h"

class ceq;
class caction_blockdelete;

class caction_char : public ceqn_action {
 public:
  explicit caction_char(ceqn_editor* editor);
  ~caction_char() override;

  // Types one character at the caret; runs on a new command, and on a done
  // one to extend its run. A blank takes the Shift space type only while
  // `shift` (the Shift key held while it was typed on the keyboard).
  bool do_action(int32_t character, bool shift = false);
  bool undo() override;
  bool redo() override;
  // The character typed first (a merged one goes where it went).
  bool placed_nodes(std::vector<const ceq*>& out) const override;

  // The typed run: its box, the node before it, its first and last node.
  ceq* run_box() const { return box_; }
  ceq* first() const { return first_; }
  ceq* last() const { return last_; }
  // Whether the last character typed replaced something (a selection), which
  // then left the tree.
  bool replaced_on_last_step() const { return replaced_on_last_step_; }
  bool keeps_nudged_nodes() const override { return !replaced_on_last_step_; }

 private:
  ceq* box_ = nullptr;
  ceq* before_ = nullptr;
  ceq* first_ = nullptr;
  ceq* last_ = nullptr;
  // Removal of the selection the first character replaced (owned; may be null).
  std::unique_ptr<ceqn_action> replaced_;
  // The deletion of the run that undo built (owned).
  std::unique_ptr<caction_blockdelete> removal_;
  bool replaced_on_last_step_ = false;
};
