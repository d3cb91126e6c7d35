/*
 * Frees the copied nodes from the pointer that owns them, which depends on the kind of selection.
 */
#include "editor/selection_copy.h"

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"

selection_copy::~selection_copy() { free_copy(); }

void selection_copy::free_copy() {
  switch (kind) {
    case selection_copy_multibox:
    case selection_copy_box:
    case selection_copy_range:
      delete_node_tree(copy);
      break;
    case selection_copy_lines:
      for (ceq* b = copy; b;) {
        // Read before the node is deleted; stopping at copy_end leaves later siblings alone.
        ceq* next = b == copy_end ? nullptr : b->next;
        delete_node_tree(b);
        b = next;
      }
      break;
    case selection_copy_object:
      delete_node_tree(copied_head);
      break;
    default: break;
  }
  copy = copy_end = copied_head = copied_tail = nullptr;
}

// Forgets the copies without deleting them, so they need another owner by then.
void selection_copy::clear_links() {
  kind = selection_copy_none;
  first_box = last_box = first_item = last_item = nullptr;
  copy = copy_end = copied_head = copied_tail = nullptr;
}
