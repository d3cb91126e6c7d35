#pragma once
#include "core/base/myarray.h"

// Last-in first-out stack on myarray.
template <class T>
class mystack : public myarray<T> {
 public:
  using myarray<T>::myarray;

  bool push(const T& item) { return this->append(&item, 1); }
  // Copies the top item to out and forgets it (no free_item: the caller now
  // holds it). False when empty.
  bool pop(T* out) {
    const uint32_t n = this->count();
    if (n == 0 || !this->get(n - 1, out)) return false;
    return this->forget_last(1);
  }
  bool top(T* out) const { return this->count() != 0 && this->get(this->count() - 1, out); }
  bool empty() const { return this->count() == 0; }
};
