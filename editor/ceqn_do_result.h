#pragma once
// What an insertion at the cursor reports to its command: the kind of
// insertion and its owned undo record (a cinfo_do_* record).
#include <cstdint>
#include <memory>

#include "core/model/ceq_info.h"
#include "editor/ceqn_action.h"

class ceq;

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
  ceqn_do_result() = default;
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
  void free_record() { kind = do_none; record_.reset(); }

  ceq_info* record() const { return record_.get(); }
  // Hands the record over (kind stays for the caller to read).
  std::unique_ptr<ceq_info> take_record() { return std::move(record_); }

  int32_t kind = do_none;

 private:
  std::unique_ptr<ceq_info> record_;
};
