#pragma once
// Owning pointer to a node tree under construction: a reader holds what it
// has built in one, so any error thrown on the way deletes it (with its
// children, accents and siblings) and nothing partial reaches the tree.
#include <memory>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"

struct ceq_list_deleter {
  // Deletes the node and every sibling after it.
  void operator()(ceq* node) const {
    while (node) {
      ceq* next = node->next;
      unlink_node(node);
      delete_node_tree(node);
      node = next;
    }
  }
};

using ceq_ptr = std::unique_ptr<ceq, ceq_list_deleter>;
