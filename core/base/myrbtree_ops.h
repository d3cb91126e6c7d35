#pragma once
// Tree nodes and the free tree functions behind myrbtree.
#include <cstdint>
#include <type_traits>

// Red-black tree of pointer items with top-down insertion over a head
// sentinel: the real root hangs at the sentinel's left link.

template <class T>
struct rb_node {
  uint8_t red = 0;  // 1 red, 0 black
  T item = nullptr;
  rb_node* left = nullptr;
  rb_node* right = nullptr;
};

template <class T>
using rb_compare_fn = int16_t (*)(T a, T b);  // <0, 0, >0

template <class T>
rb_node<T>* rb_new_node() {
  return new rb_node<T>{};
}

// Node holding an item that compares equal to `item`, or null.
template <class T>
rb_node<T>* rb_search(rb_node<T>* head, T item, rb_compare_fn<T> compare) {
  if (!head || !item || !compare) return nullptr;
  rb_node<T>* x = head->left;
  while (x) {
    const int16_t c = compare(item, x->item);
    if (c == 0) return x;
    x = c < 0 ? x->left : x->right;
  }
  return nullptr;
}

// Rotates the child c of y that lies toward `item` with c's own child toward
// `item`; returns that grandchild, which takes c's place under y.
template <class T>
rb_node<T>* rb_rotate(rb_node<T>* head, rb_node<T>* y, T item, rb_compare_fn<T> compare) {
  const bool y_left = (y == head) || compare(item, y->item) < 0;
  rb_node<T>* c = y_left ? y->left : y->right;
  rb_node<T>* gc;
  if (compare(item, c->item) < 0) {
    gc = c->left;
    c->left = gc->right;
    gc->right = c;
  } else {
    gc = c->right;
    c->right = gc->left;
    gc->left = c;
  }
  (y_left ? y->left : y->right) = gc;
  return gc;
}

namespace rb_detail {
// Colour flip at x (split of a 4-node) and the rotations that keep two reds
// from following each other. After a rotation, x's parent is gg.
template <class T>
void split(rb_node<T>* head, T item, rb_compare_fn<T> compare, rb_node<T>*& x, rb_node<T>*& p, rb_node<T>*& g,
           rb_node<T>*& gg) {
  x->red = 1;
  if (x->left) x->left->red = 0;
  if (x->right) x->right->red = 0;
  if (p->red) {
    g->red = 1;
    const bool below_g = compare(item, g->item) < 0;
    const bool below_p = compare(item, p->item) < 0;
    if (below_g != below_p) p = rb_rotate(head, g, item, compare);
    x = rb_rotate(head, gg, item, compare);
    x->red = 0;
    p = gg;
    g = gg;
  }
  if (head->left) head->left->red = 0;
}
}  // namespace rb_detail

// False for a null argument or an item already present (tree unchanged then).
template <class T>
bool rb_insert(rb_node<T>* head, T item, rb_compare_fn<T> compare) {
  if (!head || !item || !compare) return false;
  rb_node<T>* gg = head;
  rb_node<T>* g = head;
  rb_node<T>* p = head;
  rb_node<T>* x = head->left;
  while (x) {
    if (compare(item, x->item) == 0) return false;
    if (x->left && x->left->red && x->right && x->right->red) rb_detail::split(head, item, compare, x, p, g, gg);
    gg = g;
    g = p;
    p = x;
    x = compare(item, x->item) < 0 ? x->left : x->right;
  }
  x = rb_new_node<T>();
  x->item = item;
  if (p == head || compare(item, p->item) < 0) {
    p->left = x;
  } else {
    p->right = x;
  }
  rb_detail::split(head, item, compare, x, p, g, gg);
  return true;
}

// Post-order: left, right, then free_item(item) when both are set, then the node.
template <class T>
void rb_free(rb_node<T>* node, void (*free_item)(T)) {
  if (!node) return;
  rb_free(node->left, free_item);
  rb_free(node->right, free_item);
  if (free_item && node->item) free_item(node->item);
  delete node;
}
