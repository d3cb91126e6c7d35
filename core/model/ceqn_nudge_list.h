#pragma once
#include "core/base/myclasshashtable.h"
#include "core/model/ceq.h"
#include "core/model/ceq_nudge.h"

class ceq;

// A document's nudged nodes: a table from node to record (the table deletes
// its records, never the nodes) plus an ordered list between two sentinels,
// newest right after `head`.
class ceqn_nudge_list : public myclasshashtable<ceq_nudge> {
 public:
  ceqn_nudge_list();
  ~ceqn_nudge_list() override;

  // No-op when the node already has a record; null is ignored.
  void add(ceq* node);
  bool remove(ceq* node);
  bool contains(const ceq* node) const;
  // Makes the list the nudged nodes of the tree under `root`: records of
  // nodes that left the tree (or lost their nudge) go without their node
  // being read, as it may have been freed; nudged nodes that came in by any
  // road (a file, a paste, a clone) are added. Kept records keep their order.
  void follow_tree(ceq* root);
  // As follow_tree, but nothing to do while the list is in step.
  void follow_tree_if_changed(ceq* root);
  // True when the list followed the tree under `root` and no node was made
  // or freed since: no road but the moves of the editing steps, which follow
  // the tree after them, can have brought a nudged node in or taken one out.
  bool in_step_with(const ceq* root) const { return root == followed_root_ && ceq::churn() == followed_churn_; }
  // The tree under `root` changed by a step that brought no nudged node in
  // and took none out (a typed letter): a list in step stays in step.
  void keep_in_step(const ceq* root) {
    followed_root_ = root;
    followed_churn_ = ceq::churn();
  }
  // Newest first; null at the end.
  ceq_nudge* first() const { return head.next == &tail ? nullptr : head.next; }
  ceq_nudge* after(const ceq_nudge* r) const { return r->next == &tail ? nullptr : r->next; }

  ceq_nudge tail;
  ceq_nudge head;

 private:
  const ceq* followed_root_ = nullptr;  // compared, never read
  uint64_t followed_churn_ = 0;
};
