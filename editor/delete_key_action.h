#pragma once
// What Backspace and Delete share: one item (or a line break, an accent, an
// accent template) goes at the caret, or a block selection through a nested
// block deletion. A run of single deletions grows one record while the merge
// flag holds. Backspace works on the item before the caret, Delete on the
// item after it.
#include <memory>

#include "editor/ceqn_action.h"
#include "editor/ceqn_delete_info.h"

class ceq;
class caction_blockdelete;

class delete_key_action : public ceqn_action {
 public:
  ~delete_key_action() override;

  // Runs on a new command, and on a done one (a merged key press) to extend
  // its run of plain deletions.
  bool execute() override;
  bool undo() override;
  bool redo() override;
  // Nothing goes deeper: a joined line at most takes its multi-line box's place.
  bool placed_nodes(std::vector<const ceq*>& out) const override;

  // A merged key press may extend this command: its record is a plain
  // deletion, nothing is selected, and the node the key would take is a
  // plain node in the same box.
  bool can_extend() const;
  const ceqn_delete_info& record() const { return record_; }

 protected:
  delete_key_action(ceqn_editor* editor, int32_t kind, bool forward);

 private:
  // The node the key takes: the item before the caret (Backspace) or after it (Delete).
  ceq* target() const;
  bool delete_plain(ceq* node);
  bool remove_accent(ceq* character);
  bool unwrap_accent_template(ceq* templ);
  bool select_template(ceq* templ);
  bool join_lines();
  // Joins `upper` and the line after it; the record and the caret follow.
  bool join_two_lines(ceq* upper, ceq* lower);
  void redo_record();
  void undo_record();
  void refresh();

  bool forward_;
  ceqn_delete_info record_;
  std::unique_ptr<caction_blockdelete> nested_;
  // An unwrapped accent template with an empty slot: the node it followed.
  ceq* template_before_ = nullptr;
  ceq* template_box_ = nullptr;
};
