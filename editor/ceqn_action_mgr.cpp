#include "editor/ceqn_action_mgr.h"

#include <utility>

ceqn_action_mgr::ceqn_action_mgr(int32_t capacity) : capacity_(capacity > 0 ? capacity : 0) {
  undo_.reserve(static_cast<size_t>(capacity_));
  redo_.reserve(static_cast<size_t>(capacity_));
}

ceqn_action* ceqn_action_mgr::top() const { return undo_.empty() ? nullptr : undo_.back().get(); }

bool ceqn_action_mgr::store(std::unique_ptr<ceqn_action> action) {
  if (history_off_ || capacity_ == 0) {
    // No history: the action only lives until the next one replaces it.
    last_without_history_ = std::move(action);
    return true;
  }
  // Undo and redo together never exceed the capacity: the oldest undo step goes.
  while (!undo_.empty() && undo_count() + redo_count() >= capacity_) undo_.erase(undo_.begin());
  if (undo_count() + redo_count() >= capacity_) return false;
  undo_.push_back(std::move(action));
  return true;
}

bool ceqn_action_mgr::push(std::unique_ptr<ceqn_action>& action) {
  if (!action || !action->undoable || action->state != action_done) return false;
  // A set merge flag means the last action absorbs input; a new one is never
  // stored over it (and stays with its caller, which deletes it).
  if (merge) return false;
  return store(std::move(action));
}

bool ceqn_action_mgr::move_to_redo(std::unique_ptr<ceqn_action> action) {
  if (!action || !action->undoable || action->state != action_undone) return false;
  if (undo_count() + redo_count() >= capacity_) return false;
  redo_.push_back(std::move(action));
  return true;
}

bool ceqn_action_mgr::undo() {
  if (undo_.empty()) return false;
  merge = 0;
  std::unique_ptr<ceqn_action> a = std::move(undo_.back());
  undo_.pop_back();
  a->undo();
  if (a->state != action_undone) {
    // Its undo failed: the action keeps what it needs to try again (a
    // replaced selection, say) and stays the last undo step.
    undo_.push_back(std::move(a));
    return false;
  }
  move_to_redo(std::move(a));
  return true;
}

bool ceqn_action_mgr::redo() {
  if (redo_.empty()) return false;
  merge = 0;
  std::unique_ptr<ceqn_action> a = std::move(redo_.back());
  redo_.pop_back();
  a->redo();
  if (a->undoable && a->state == action_done) store(std::move(a));
  return true;
}

bool ceqn_action_mgr::clear_redo() {
  redo_.clear();
  return true;
}

void ceqn_action_mgr::forget_history() {
  undo_.clear();
  redo_.clear();
  last_without_history_.reset();
  merge = 0;
}

bool ceqn_action_mgr::clear_all() {
  undo_.clear();
  redo_.clear();
  last_without_history_.reset();
  merge = 0;
  capacity_ = 0;
  history_off_ = true;
  return true;
}
