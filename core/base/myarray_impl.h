/*
 * Implements the array's storage, editing and sorting over one block from g_myvm. Operations that
 * add items call grow first, then copy bytes, raise the count and drop the sorted mark. Slots past
 * the count are kept zero, which write and byte-wise comparison rely on. Sorting goes through the
 * virtual get, set and compare, so an overriding class decides the order.
 */
#pragma once
// Member definitions of myarray<T>; included by myarray.h only.
#include "core/base/vq_error.h"

template <class T>
void myarray<T>::init(free_fn free_item) {
  // Nothing is released here: an array that already holds storage must be cleared first, or its
  // block is lost.
  data_ = nullptr;
  sorted_ = 0;
  step_ = 5;
  count_ = 0;
  capacity_ = 0;
  free_item_ = free_item;
}

// Growth for n more items: nothing while count + n stays below the capacity
// (one slot always stays free); else capacity = step * floor((capacity +
// step + n) / step) + 1, giving 6, 11, 16, ... for single appends.
template <class T>
bool myarray<T>::grow(uint32_t n) {
  if (n == 0) return false;
  // With capacity 6, a fifth item fits (5 < 6) but a sixth makes the array grow.
  if (uint64_t{count_} + n < capacity_) return true;
  const uint64_t step = static_cast<uint64_t>(step_);
  // From capacity 6, adding 20 items gives 5 * floor(31 / 5) + 1 = 31.
  const uint64_t new_cap = step * ((uint64_t{capacity_} + step + n) / step) + 1;
  // The check is made in 64 bits, before the capacity is narrowed to 32.
  if (new_cap > UINT32_MAX || new_cap * sizeof(T) > myvm_pc::max_block) throw_vq_error(vq_err_out_of_memory);
  const size_t bytes = static_cast<size_t>(new_cap) * sizeof(T);
  void* p = data_ ? g_myvm.realloc(data_, bytes) : g_myvm.alloc(bytes);
  // data_ and capacity_ are still unchanged here, so a refused request leaves the members as they
  // were.
  if (!p) return false;
  data_ = static_cast<T*>(p);
  // Zero the new slots so byte-wise compares never read indeterminate bytes.
  std::memset(static_cast<void*>(data_ + capacity_), 0, (static_cast<size_t>(new_cap) - capacity_) * sizeof(T));
  capacity_ = static_cast<uint32_t>(new_cap);
  return true;
}

template <class T>
bool myarray<T>::set(uint32_t index, const T* item) {
  if (index >= count_ || !item) return false;
  std::memcpy(static_cast<void*>(data_ + index), item, sizeof(T));
  sorted_ = 0;
  return true;
}

template <class T>
bool myarray<T>::write(uint32_t index, const T* items, uint32_t n) {
  if (index >= count_ || n == 0 || !items) return false;
  if (!grow(n)) return false;
  // Positions past count that the copy does not reach stay zero.
  std::memcpy(static_cast<void*>(data_ + index), items, size_t{n} * sizeof(T));
  count_ += n;
  sorted_ = 0;
  return true;
}

template <class T>
bool myarray<T>::append(const T* items, uint32_t n) {
  if (n == 0 || !items) return false;
  if (!grow(n)) return false;
  std::memcpy(static_cast<void*>(data_ + count_), items, size_t{n} * sizeof(T));
  count_ += n;
  sorted_ = 0;
  return true;
}

template <class T>
bool myarray<T>::insert(uint32_t index, const T* items, uint32_t n) {
  if (index >= count_ || n == 0 || !items) return false;
  if (!grow(n)) return false;
  // The tail moves before the new items are written over its old place; source and target can
  // overlap, hence memmove.
  std::memmove(static_cast<void*>(data_ + index + n), data_ + index, size_t{count_ - index} * sizeof(T));
  std::memcpy(static_cast<void*>(data_ + index), items, size_t{n} * sizeof(T));
  count_ += n;
  sorted_ = 0;
  return true;
}

template <class T>
bool myarray<T>::replace(uint32_t index, const T* items, uint32_t n) {
  if (index >= count_ || n == 0 || !items) return false;
  const uint64_t end = uint64_t{index} + n;
  // With count 5, index 3 and n 4, end is 7 and excess is 2: two old items are freed and the count
  // becomes 7.
  const uint32_t excess = end > count_ ? static_cast<uint32_t>(end - count_) : 0;
  // Growth comes before the frees, so when it fails the old items are still intact.
  if (excess && !grow(excess)) return false;
  for (uint32_t i = 0; i < n - excess; ++i) free_element(data_ + index + i);
  std::memcpy(static_cast<void*>(data_ + index), items, size_t{n} * sizeof(T));
  count_ += excess;
  sorted_ = 0;
  return true;
}

template <class T>
bool myarray<T>::remove(uint32_t index, uint32_t n) {
  if (index >= count_ || n == 0) return false;
  if (n > count_ - index) n = count_ - index;
  for (uint32_t i = 0; i < n; ++i) free_element(data_ + index + i);
  std::memmove(static_cast<void*>(data_ + index), data_ + index + n, size_t{count_ - index - n} * sizeof(T));
  count_ -= n;
  // Clears the vacated slots to keep the zero rule past the count. The sorted mark stays, since
  // removal does not reorder the remaining items.
  std::memset(static_cast<void*>(data_ + count_), 0, size_t{n} * sizeof(T));
  return true;
}

template <class T>
bool myarray<T>::get(uint32_t index, T* out) const {
  if (index >= count_ || !out) return false;
  std::memcpy(static_cast<void*>(out), data_ + index, sizeof(T));
  return true;
}

template <class T>
int32_t myarray<T>::compare(const T* a, const T* b) const {
  if constexpr (std::is_pointer_v<T>) {
    (void)a;
    (void)b;
    return 0;
  } else {
    // Byte order is not numeric order: on a little-endian machine a uint32_t 256 (00 01 00 00)
    // sorts before 1 (01 00 00 00).
    const int r = std::memcmp(a, b, sizeof(T));
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
  }
}

template <class T>
bool myarray<T>::append_zeros(uint32_t n) {
  if (n == 0) return false;
  if (!grow(n)) return false;
  std::memset(static_cast<void*>(data_ + count_), 0, size_t{n} * sizeof(T));
  count_ += n;
  sorted_ = 0;
  return true;
}

template <class T>
void myarray<T>::clear() {
  // Makes a repeated clear harmless, including the one in the destructor.
  if (capacity_ == 0) return;
  for (uint32_t i = 0; i < count_; ++i) free_element(data_ + i);
  g_myvm.free(data_);
  data_ = nullptr;
  capacity_ = 0;
  count_ = 0;
  sorted_ = 0;
}

template <class T>
bool myarray<T>::forget_last(uint32_t n) {
  // Unlike remove, a count that is too large is refused whole, not cut.
  if (n == 0 || n > count_) return false;
  count_ -= n;
  std::memset(static_cast<void*>(data_ + count_), 0, size_t{n} * sizeof(T));
  return true;
}

template <class T>
bool myarray<T>::swap(uint32_t i, uint32_t j) {
  // Both indices must name counted items (get/set refuse the rest).
  T a{};
  T b{};
  // Both items are read before either is written, so a bad index changes nothing.
  if (!get(i, &a) || !get(j, &b)) return false;
  set(i, &b);
  set(j, &a);
  return true;
}

template <class T>
int32_t myarray<T>::compare_at(uint32_t i, uint32_t j) const {
  // An index out of range leaves its zero value in place and is compared as a zeroed item.
  T a{};
  T b{};
  get(i, &a);
  get(j, &b);
  return compare(&a, &b);
}

// Sift down of b within 0..last; children of b are 2b and 2b + 1 (position 0
// has the single child 1).
template <class T>
void myarray<T>::sift_down(uint32_t b, uint32_t last) {
  while (uint64_t{2} * b <= last) {
    uint32_t c = 2 * b;
    if (b == 0) {
      // Doubling 0 would make the root its own child.
      c = 1;
      if (c > last) break;
    } else if (c < last && compare_at(c, c + 1) < 0) {
      ++c;
    }
    if (!(compare_at(b, c) < 0)) break;
    swap(b, c);
    b = c;
  }
}

template <class T>
bool myarray<T>::sort() {
  if (count_ == 0) return false;
  if (count_ > 1 && !sorted_) {
    uint32_t last = count_ - 1;
    // The test lowers b before the body runs: with six items last is 5 and the first b is 2, whose
    // children are 4 and 5.
    for (uint32_t b = last / 2 + 1; b-- > 0;) sift_down(b, last);
    for (;;) {
      // Moves the largest remaining item to its final place. Equal items can change places: a, b,
      // c that all compare equal end as b, c, a.
      swap(0, last);
      if (last == 1) break;
      --last;
      sift_down(0, last);
    }
  }
  // Set last, because each swap goes through set, which clears the mark.
  sorted_ = 1;
  return true;
}
