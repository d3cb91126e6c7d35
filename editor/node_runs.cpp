/*
 * Cuts and joins runs of siblings by rewriting their links; move_tail() is an unlink followed by a
 * link.
 */
#include "editor/node_runs.h"

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"

// A null box is allowed for a chain outside the tree.
void unlink_run(ceq* box, ceq* first, ceq* last) {
  ceq* before = first->prev;
  ceq* after = last->next;
  if (before) {
    before->next = after;
  } else if (box) {
    box->child = after;
  }
  if (after) after->prev = before;
  first->prev = nullptr;
  last->next = nullptr;
  for (ceq* n = first; n; n = n->next) n->parent = nullptr;
}

void link_run(ceq* box, ceq* before, ceq* first, ceq* last) {
  // Read before any link changes; it also stops the parent loop ahead of the old siblings.
  ceq* after = before ? before->next : box->child;
  first->prev = before;
  last->next = after;
  if (before) {
    before->next = first;
  } else {
    box->child = first;
  }
  if (after) after->prev = last;
  for (ceq* n = first; n != after; n = n->next) n->parent = box;
}

ceq* move_tail(ceq* from, ceq* item, ceq* to) {
  ceq* rest = item ? item->next : from->child;
  if (!rest) return nullptr;
  unlink_run(from, rest, last_sibling(rest));
  link_run(to, last_sibling(to->child), rest, last_sibling(rest));
  return rest;
}

void delete_chain(ceq* first) {
  for (ceq* n = first; n;) {
    // Saved first, because the node is cut from its chain and deleted.
    ceq* next = n->next;
    n->prev = n->next = n->parent = nullptr;
    delete_node_tree(n);
    n = next;
  }
}
