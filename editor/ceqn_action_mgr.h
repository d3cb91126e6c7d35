#pragma once
// The undo and redo lists of one editor: together at most `capacity` actions,
// oldest first. A push onto a full undo list deletes the oldest action. The
// merge flag lets the next typed character, Return or single deletion extend
// the last action instead of adding a new one.
#include <cstdint>
#include <memory>
#include <vector>

#include "editor/ceqn_action.h"

class ceqn_action_mgr {
 public:
  explicit ceqn_action_mgr(int32_t capacity);
  virtual ~ceqn_action_mgr() = default;
  ceqn_action_mgr(const ceqn_action_mgr&) = delete;
  ceqn_action_mgr& operator=(const ceqn_action_mgr&) = delete;

  bool can_undo() const { return undo_count() != 0; }
  bool can_redo() const { return redo_count() != 0; }
  // Last action of the undo list, or null.
  ceqn_action* top() const;
  // Takes the action (and empties `action`) on success only. Refused, and
  // left with the caller: null, not undoable, not done, or the merge flag set.
  bool push(std::unique_ptr<ceqn_action>& action);
  // False when the last action's undo failed; it then stays on the undo list.
  bool undo();
  bool redo();
  bool clear_redo();
  // Drops every action and keeps no history from now on (out of memory).
  bool clear_all();
  // Drops every action and keeps history as before: the document's equation was
  // replaced, and the actions point into the old tree.
  void forget_history();

  int32_t capacity() const { return capacity_; }
  int32_t undo_count() const { return static_cast<int32_t>(undo_.size()); }
  int32_t redo_count() const { return static_cast<int32_t>(redo_.size()); }

  uint8_t merge = 0;

 private:
  bool move_to_redo(std::unique_ptr<ceqn_action> action);
  bool store(std::unique_ptr<ceqn_action> action);

  int32_t capacity_ = 0;
  bool history_off_ = false;
  std::vector<std::unique_ptr<ceqn_action>> undo_;
  std::vector<std::unique_ptr<ceqn_action>> redo_;
  std::unique_ptr<ceqn_action> last_without_history_;
};
