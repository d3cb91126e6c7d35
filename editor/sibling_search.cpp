/*
 * Scans a chain of siblings in one direction, starting with the given node itself, for a template
 * or a box. The template searches compare siblings only, while the box searches also look inside
 * containers. A null start gives null.
 */
#include "editor/sibling_search.h"

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"

namespace {

// Reads n without a test, so it may be called only inside the loops, where node is not null.
bool is_container(const ceq* n) {
  return n->kind == ceq_kind_multibox || n->kind == ceq_kind_rowbox;
}

}  // namespace

ceq* find_template_forward(ceq* node) {
  for (; node; node = node->next) {
    if (node->kind == ceq_kind_template) return node;
  }
  return nullptr;
}

ceq* find_template_backward(ceq* node) {
  for (; node; node = node->prev) {
    if (node->kind == ceq_kind_template) return node;
  }
  return nullptr;
}

ceq* find_box_forward(ceq* node) {
  for (; node; node = node->next) {
    if (node->kind == ceq_kind_box) return node;
    if (is_container(node)) {
      // A container without a box does not end the search; it goes on with the next sibling.
      if (ceq* b = find_first_box(node->child)) return b;
    }
  }
  return nullptr;
}

ceq* find_box_backward(ceq* node) {
  for (; node; node = node->prev) {
    if (node->kind == ceq_kind_box) return node;
    if (is_container(node)) {
      if (ceq* b = find_last_box(node->child)) return b;
    }
  }
  return nullptr;
}
