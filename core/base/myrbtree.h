#pragma once
#include <cstdint>
#include <type_traits>

#include "core/base/myrbtree_ops.h"

template <class T>
class myrbtree {
  static_assert(std::is_pointer_v<T>, "myrbtree holds pointer items");

 public:
  using compare_fn = rb_compare_fn<T>;
  using free_fn = void (*)(T item);

  explicit myrbtree(compare_fn compare, free_fn free_item = nullptr) : compare_(compare), free_item_(free_item) {
    reset_root();
  }
  myrbtree(const myrbtree&) = delete;
  myrbtree& operator=(const myrbtree&) = delete;
  virtual ~myrbtree() { clear(); }

  // Fresh, empty tree (an existing one is freed first).
  void reset_root() {
    clear();
    root_ = rb_new_node<T>();
  }
  bool insert(T item) { return rb_insert(root_, item, compare_); }
  bool find(T item, T* out) const {
    rb_node<T>* n = rb_search(root_, item, compare_);
    if (out) *out = n ? n->item : nullptr;
    return n != nullptr;
  }
  // Frees every node and the sentinel; reset_root() must follow before reuse.
  void clear() {
    rb_free(root_, free_item_);
    root_ = nullptr;
  }
  // The head sentinel (null after clear).
  rb_node<T>* root() const { return root_; }
  compare_fn compare() const { return compare_; }

 private:
  rb_node<T>* root_ = nullptr;
  compare_fn compare_;
  free_fn free_item_;
};
