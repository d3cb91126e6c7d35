#pragma once
// Turns a laid-out equation into drawable items with absolute boxes.
#include <cstdint>

#include "core/base/mypoint.h"
#include "core/base/myrect.h"

class ceq;
class ceqn;
class eps_item_tree;

class eps_collector {
 public:
  eps_collector(const ceqn& doc, eps_item_tree& tree) : doc_(doc), tree_(tree) {}

  // Adds the items of the node and its subtree; `origin` is the top-left
  // corner of the parent's absolute box (for the root: the root box's own
  // corner). The nodes are only read.
  // False when an item cannot be allocated or the tree is too deep.
  bool collect(ceq* node, mypoint origin);

 private:
  bool collect_node(ceq* node, mypoint origin, int32_t depth);
  // `depth`: the node's depth below the root (it orders the backgrounds).
  bool add(ceq* node, const myrect& box, int32_t depth);
  // `at`: the matrix's or the character's absolute box.
  bool add_matrix_rules(ceq* matrix, const myrect& at, int32_t depth);
  bool add_accents(ceq* character, const myrect& at, int32_t depth);

  const ceqn& doc_;
  eps_item_tree& tree_;
  uint32_t order_ = 0;
};
