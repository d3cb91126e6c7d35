#include "core/base/node_budget.h"

#include "core/base/block_pool.h"

namespace {

// The innermost scope of this thread; null when no read counts.
thread_local node_budget_scope* t_innermost = nullptr;

}  // namespace

node_budget_scope::node_budget_scope(int64_t budget) : outer_(t_innermost), budget_(budget) {
  // A read starts: its tree is built from blocks that lie side by side.
  if (!outer_) block_pool::order_thread_free_blocks();
  t_innermost = this;
}

node_budget_scope::~node_budget_scope() { t_innermost = outer_; }

bool node_budget_scope::take_node() {
  const bool allowed = has_room_for(1);
  // A refused node spends every scope it was made in: each one's read is refused.
  for (node_budget_scope* s = t_innermost; s != nullptr; s = s->outer_) {
    if (allowed) {
      ++s->used_;
    } else {
      s->spent_ = true;
    }
  }
  return allowed;
}

bool node_budget_scope::has_room_for(int64_t nodes) {
  for (const node_budget_scope* s = t_innermost; s != nullptr; s = s->outer_) {
    if (s->used_ + nodes > s->budget_) return false;
  }
  return true;
}

const char* node_budget_spent::what() const noexcept { return "node budget spent"; }
