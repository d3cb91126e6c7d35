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

#if defined(__SANITIZE_ADDRESS__)
#define VQ_BLOCK_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VQ_BLOCK_POOL_OFF 1
#endif
#endif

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
  // The common case (a dropped block of the class at hand) inline: nodes are
  // made and dropped by the thousand.
  void* allocate(size_t size) noexcept {
    if (size <= largest) {
      if (free_stack& f = free_[class_of(size)]; f.count > 0) return f.take_top();
    }
    return allocate_more(size);
  }
  void release(void* block, size_t size) noexcept {
    if (block && size <= largest) {
      if (free_stack& f = free_[class_of(size)]; f.count < f.capacity) {
        f.blocks[f.count++] = block;
        return;
      }
    }
    release_more(block, size);
  }
  // Puts a list in address order when a long stretch of blocks dropped since
  // the last look lies scattered, so that the next blocks handed out lie side
  // by side. Blocks are dropped in whatever order a tree is taken apart, and a
  // tree built from them in that order is scattered over memory: every later
  // walk over it missed the cache at almost every node. Called where a read
  // starts; a short stretch (a small document's), or one whose blocks already
  // lie side by side, is left as it is.
  void order_free_blocks() noexcept;
  static constexpr size_t unsorted_stretch_to_order = 4096;

  // Gives every chunk back to the heap; all blocks are then invalid. The
  // threads' pools never do (their blocks may live on in other threads).
  void release_all() noexcept;

  // The calling thread's pool (the heap under AddressSanitizer).
  static void* take(size_t size) noexcept;
  static void give_back(void* block, size_t size) noexcept;
  static void order_thread_free_blocks() noexcept;

 private:
  void* allocate_more(size_t size) noexcept;        // from a chunk, or the heap
  void release_more(void* block, size_t size) noexcept;  // grows the stack, or the heap
  // Dropped blocks of one size, as a stack of their addresses: taking one
  // reads this dense array rather than the cold block itself.
  struct free_stack {
    void** blocks = nullptr;
    size_t count = 0;
    size_t capacity = 0;
    size_t checked = 0;  // the first `checked` entries were looked at by the last ordering
    void* take_top() noexcept {
      void* b = blocks[--count];
      if (checked > count) checked = count;
      return b;
    }
  };
  static constexpr size_t classes = largest / granule;
  static size_t class_of(size_t size) { return size == 0 ? 0 : (size - 1) / granule; }

  // Each chunk starts with the address of the one made before it.
  struct chunk_header {
    chunk_header* previous;
    alignas(16) char first_block[1];
  };

  free_stack free_[classes] = {};
  chunk_header* newest_chunk_ = nullptr;
  char* chunk_next_ = nullptr;  // the unused rest of the newest chunk
  char* chunk_end_ = nullptr;
};

#ifndef VQ_BLOCK_POOL_OFF
// Constant-initialised with nothing to destroy; its chunks outlive the thread,
// so blocks handed to other threads stay valid.
extern constinit thread_local block_pool t_block_pool;

inline void* block_pool::take(size_t size) noexcept { return t_block_pool.allocate(size); }
inline void block_pool::give_back(void* block, size_t size) noexcept { t_block_pool.release(block, size); }
inline void block_pool::order_thread_free_blocks() noexcept { t_block_pool.order_free_blocks(); }
#endif
