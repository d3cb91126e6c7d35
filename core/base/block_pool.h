#pragma once
// Free lists of small blocks for the objects a tree is made of, made and
// dropped by the thousand (nodes and their records): a dropped block goes
// back to the list of its size and is handed out again at once, where a
// round trip through malloc costs several times the work of filling it.
//
// Each thread has its own lists. Blocks come from chunks that live as long as
// the process (a block freed by another thread stays valid); the memory of
// dropped blocks is kept for the next ones, not given back to the system.
// Under AddressSanitizer the pool hands every request to the heap, so that
// freed nodes stay poisoned and use after free is still caught.
#include <cstddef>

class block_pool {
 public:
  static constexpr size_t granule = 16;
  static constexpr size_t largest = 512;  // larger requests go to the heap
  static constexpr size_t chunk_bytes = size_t{64} * 1024;

  constexpr block_pool() = default;
  block_pool(const block_pool&) = delete;
  block_pool& operator=(const block_pool&) = delete;

  // A block of at least `size` bytes, aligned for any object; null when
  // memory is exhausted. Release it with the same size.
  void* allocate(size_t size) noexcept;
  void release(void* block, size_t size) noexcept;

  // The calling thread's pool (the heap under AddressSanitizer).
  static void* take(size_t size) noexcept;
  static void give_back(void* block, size_t size) noexcept;

 private:
  struct free_block {
    free_block* next;
  };
  static constexpr size_t classes = largest / granule;
  static size_t class_of(size_t size) { return size == 0 ? 0 : (size - 1) / granule; }

  free_block* free_[classes] = {};
  char* chunk_next_ = nullptr;  // the unused rest of the newest chunk
  char* chunk_end_ = nullptr;
};
