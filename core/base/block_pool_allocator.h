#pragma once
// The thread's block pool (core/base/block_pool.h) for objects that are made
// and dropped with a tree, as operator new of a node class and as the
// allocator of its small arrays (a converter node's list of children).
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "core/base/block_pool.h"

// A block of `size` bytes from the pool; throws std::bad_alloc as new does.
inline void* take_pooled_block(size_t size) {
  void* block = block_pool::take(size);
  if (!block) throw std::bad_alloc();
  return block;
}

template <class T>
struct block_pool_allocator {
  using value_type = T;

  block_pool_allocator() noexcept = default;
  template <class U>
  block_pool_allocator(const block_pool_allocator<U>&) noexcept {}  // NOLINT: rebinding is implicit

  T* allocate(size_t n) {
    if (n > SIZE_MAX / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(take_pooled_block(n * sizeof(T)));
  }
  void deallocate(T* block, size_t n) noexcept { block_pool::give_back(block, n * sizeof(T)); }

  template <class U>
  bool operator==(const block_pool_allocator<U>&) const noexcept {
    return true;
  }
};

// A list made and dropped with its tree, or by the dozen in a read.
template <class T>
using pooled_vector = std::vector<T, block_pool_allocator<T>>;
