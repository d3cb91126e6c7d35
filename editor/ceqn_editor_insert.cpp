// Splicing a box or multi-line box into the current box at the caret, and
// replacing one node by another.
#include "core/layout/auto_styles.h"
#include "core/layout/relayout.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "editor/ceqn_editor.h"

namespace {

// Splices the content of a detached box into the current box at the caret, or swaps one node for
// another in the tree. insert_box_at_cursor cuts off what follows the caret, moves the new nodes
// in, hangs the cut part behind them and frees the emptied shells. On success the inserted node is
// used up, either deleted or made part of the tree; when false is returned it is untouched and
// stays with the caller. put_in_place does the relinking for both public operations.
constexpr uint32_t k_frame_bits = ceq_flag_frame_line_1 | ceq_flag_frame_line_2 | ceq_flag_frame_4 |
                                  ceq_flag_frame_8 | ceq_flag_frame_color;
constexpr uint32_t k_layout_bits = ceq_flag_laid_out | ceq_flag_drawn;

// A box without a frame of its own takes the frame of `from`.
void take_frame(ceq* box, const ceq* from) {
  // A single frame bit on the box is enough to keep its whole frame, colour included.
  if ((box->flags & k_frame_bits) != 0) return;
  box->flags |= from->flags & k_frame_bits;
  box->frame_color = from->frame_color;
}

// Unlinks and returns the children of `box` after `item` (all when null).
ceq* cut_after(ceq* box, ceq* item) {
  // The item must be a child of box, or null to cut from the start. The returned list has no
  // parent, so it can be appended elsewhere.
  ceq* rest = item ? item->next : box->child;
  if (!rest) return nullptr;
  if (item) {
    item->next = nullptr;
  } else {
    box->child = nullptr;
  }
  rest->prev = nullptr;
  for (ceq* n = rest; n; n = n->next) n->parent = nullptr;
  return rest;
}

// Moves every child of `from` to the end of `to`'s children.
void move_children(ceq* from, ceq* to) {
  ceq* list = from->child;
  // The source lets go of its children first, so deleting its shell later cannot take them along.
  from->child = nullptr;
  if (!list) return;
  for (ceq* n = list; n; n = n->next) n->parent = nullptr;
  if (to->child) {
    append_siblings(last_sibling(to->child), list);
    for (ceq* n = list; n; n = n->next) n->parent = to;
  } else {
    set_children(to, list);
  }
}

void append_list(ceq* to, ceq* list) {
  if (!list) return;
  if (to->child) {
    append_siblings(last_sibling(to->child), list);
    for (ceq* n = list; n; n = n->next) n->parent = to;
  } else {
    set_children(to, list);
  }
}

void delete_shell(ceq* node) {
  // The links are cleared so that delete_node_tree reaches this one node and neither its former
  // children nor its siblings.
  node->child = nullptr;
  node->parent = node->next = node->prev = nullptr;
  delete_node_tree(node);
}

}  // namespace

bool ceqn_editor::insert_box_at_cursor(ceq* x, insertion_range& out) {
  out = insertion_range();
  if (block_sel || !x || !x->child || !cur_box) return false;
  if (x->kind != ceq_kind_box && x->kind != ceq_kind_multibox) return false;
  ceq* b = cur_box;
  // With a, b before the caret and c, d after it, inserting the lines "p q" and "r s" gives "a b p
  // q" and "r s c d". The reported range runs from p to s, and the caret ends after s.
  ceq* rest = cut_after(b, cur_item);
  ceq* restyle = b;
  // A one-line multi-line box is spliced like a plain box.
  ceq* single = x->kind == ceq_kind_box ? x : (x->child->next ? nullptr : x->child);
  if (single) {
    out.first_box = out.last_box = b;
    // The range is recorded before the move, while the list still ends with the last inserted
    // node.
    out.first_item = single->child;
    out.last_item = last_sibling(single->child);
    move_children(single, b);
    append_list(b, rest);
    take_frame(b, single);
    if (single != x) {
      unlink_node(single);
      delete_shell(single);
    }
    delete_shell(x);
  } else {
    ceq* l1 = x->child;
    ceq* ln = last_sibling(l1);
    out.first_box = b;
    out.last_box = ln;
    out.first_item = l1->child;
    out.last_item = last_sibling(ln->child);
    move_children(l1, b);
    append_list(ln, rest);
    take_frame(b, l1);
    // The following lines are remembered before l1 is unlinked, as that is the last moment its
    // next link leads to them.
    ceq* others = l1->next;
    unlink_node(l1);
    delete_shell(l1);
    x->child = nullptr;
    for (ceq* l = others; l; l = l->next) l->parent = nullptr;
    if (b->parent && b->parent->kind == ceq_kind_multibox) {
      insert_after(b, others);
      for (ceq* l = others; l; l = l->next) l->parent = b->parent;
      delete_shell(x);
      restyle = b->parent;
    } else {
      // The multi-line box takes the box's place; the box becomes its first line.
      put_in_place(b, x);
      // This must follow put_in_place, which reads the old parent and siblings of b and then
      // clears them; b can become a child of x only after that.
      set_children(x, b);
      insert_after(b, others);
      for (ceq* l = others; l; l = l->next) l->parent = x;
      restyle = x;
    }
  }
  mark_subtree(restyle, k_layout_bits, false);
  if (restyle->kind == ceq_kind_multibox) {
    for (ceq* l = restyle->child; l; l = l->next) apply_auto_styles(l);
  } else {
    apply_auto_styles(restyle);
  }
  invalidate_upwards(b->child ? b->child : b);
  cur_box = out.last_box;
  cur_item = out.last_item;
  return true;
}

bool ceqn_editor::replace_node(ceq* old_node, ceq* new_node) {
  if (!old_node || !new_node || old_node->kind != new_node->kind) return false;
  return put_in_place(old_node, new_node);
}

bool ceqn_editor::put_in_place(ceq* old_node, ceq* new_node) {
  // The old node ends up detached but not deleted, so the caller has to keep or free it. The links
  // of the new node are overwritten, so it must not be part of another list.
  if (!old_node || !new_node || old_node == new_node) return false;
  new_node->parent = old_node->parent;
  new_node->prev = old_node->prev;
  new_node->next = old_node->next;
  if (old_node->prev) old_node->prev->next = new_node;
  if (old_node->next) old_node->next->prev = new_node;
  if (old_node->parent && old_node->parent->child == old_node) old_node->parent->child = new_node;
  if (!old_node->parent) set_root(new_node);
  old_node->parent = old_node->prev = old_node->next = nullptr;
  return true;
}
