#pragma once
// Counting the nodes a read makes against a budget. While a scope lives, every
// node made on its thread (equation nodes and conversion nodes alike) takes one
// from it and from every scope around it, and a node past any of their budgets is
// refused: an equation node is not made (its maker sees what it sees when the
// memory runs out), a conversion node throws node_budget_spent.
#include <cstdint>
#include <exception>

#include "core/base/equation_limits.h"

class node_budget_scope {
 public:
  explicit node_budget_scope(int64_t budget = k_node_budget);
  ~node_budget_scope();
  node_budget_scope(const node_budget_scope&) = delete;
  node_budget_scope& operator=(const node_budget_scope&) = delete;

  // Whether a node was refused in this scope (or in one inside it).
  bool spent() const { return spent_; }
  int64_t used() const { return used_; }

  // One node is about to be made: false when a scope refuses it.
  static bool take_node();
  // Whether every scope has room for `nodes` more nodes. A reader that cuts a
  // text into parts before it makes any node asks this of the parts of one
  // level: each makes a node at least, so more than the room is a text too large
  // to read, refused before all of it is cut.
  static bool has_room_for(int64_t nodes);

 private:
  node_budget_scope* outer_;
  int64_t budget_;
  int64_t used_ = 0;
  bool spent_ = false;
};

// What a conversion node refused by the budget throws.
class node_budget_spent : public std::exception {
 public:
  const char* what() const noexcept override;
};
