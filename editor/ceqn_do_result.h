#pragma once
// What an insertion at the cursor reports to its command: the kind of
// insertion and its owned undo record (a cinfo_do_* record).
#include <cstdint>
#include <memory>
#include <vector>

#include "core/model/ceq_info.h"
#include "editor/ceqn_action.h"

class ceq;
class caction_blockdelete;
class ceqn_editor;

enum ceqn_do_kind : int32_t {
  do_none = 0,
  do_insert_template = 1,
  do_insert_symbol = 2,
  do_insert_char = 3,
  do_insert_phantom = 4,
  do_append_accent = 5,
  do_delete_accent = 6,
};

class ceqn_do_result {
 public:
  ceqn_do_result();
  ceqn_do_result(const ceqn_do_result&) = delete;
  ceqn_do_result& operator=(const ceqn_do_result&) = delete;

  // `replaced`: the caction_blockdelete that removed the selection, or null.
  void set_insert_template(ceq* node, std::unique_ptr<ceqn_action> replaced);
  void set_insert_symbol(ceq* node, std::unique_ptr<ceqn_action> replaced);
  void set_insert_char(ceq* node, std::unique_ptr<ceqn_action> replaced);
  void set_insert_phantom(ceq* node, std::unique_ptr<ceqn_action> replaced);
  void set_append_accent(ceq* character, ceq* accent);
  // Before the accents are removed: takes the character's slots and chain head.
  void set_delete_accent(ceq* character);
  void free_record();
  // The insertion covers the nodes from `first` up to the recorded node (one
  // item that put several nodes in); undo removes them together.
  void set_range_start(ceq* first) { range_first_ = first; }

  // Takes the insertion back: the inserted node is block-deleted (the
  // deletion is built the first time and redone later), then the removal of
  // the replaced selection is undone; an appended accent is detached again;
  // removed accents get their links back. False when nothing can be undone.
  bool undo_insertion(ceqn_editor& editor);
  // The reverse of undo_insertion.
  bool redo_insertion(ceqn_editor& editor);
  // What the insertion put in (ceqn_action::placed_nodes): the inserted
  // nodes, and what removing the replaced selection put in its place; an
  // accent adds no level. False for an item that recorded nothing.
  bool placed_nodes(std::vector<const ceq*>& out) const;

  ceq_info* record() const { return record_.get(); }
  // Hands the record over (kind stays for the caller to read).
  std::unique_ptr<ceq_info> take_record() { return std::move(record_); }

  int32_t kind = do_none;

  ~ceqn_do_result();

 private:
  std::unique_ptr<ceq_info> record_;
  // The deletion of the inserted node that undo built (owned).
  std::unique_ptr<caction_blockdelete> removal_;
  bool undone_ = false;
  ceq* range_first_ = nullptr;
};
