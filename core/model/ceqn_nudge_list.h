#pragma once
#include "core/base/myclasshashtable.h"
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
  // Newest first; null at the end.
  ceq_nudge* first() const { return head.next == &tail ? nullptr : head.next; }
  ceq_nudge* after(const ceq_nudge* r) const { return r->next == &tail ? nullptr : r->next; }

  ceq_nudge tail;
  ceq_nudge head;
};
