#include "core/base/block_pool.h"

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define VQ_BLOCK_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VQ_BLOCK_POOL_OFF 1
#endif
#endif

void* block_pool::allocate(size_t size) noexcept {
  if (size > largest) return std::malloc(size);
  const size_t c = class_of(size);
  if (free_block* b = free_[c]) {
    free_[c] = b->next;
    return b;
  }
  const size_t bytes = (c + 1) * granule;
  if (static_cast<size_t>(chunk_end_ - chunk_next_) < bytes) {
    // The rest of the old chunk is too small for this class: it stays unused.
    char* chunk = static_cast<char*>(std::malloc(chunk_bytes));
    if (!chunk) return nullptr;
    chunk_next_ = chunk;
    chunk_end_ = chunk + chunk_bytes;
  }
  void* b = chunk_next_;
  chunk_next_ += bytes;
  return b;
}

void block_pool::release(void* block, size_t size) noexcept {
  if (!block) return;
  if (size > largest) {
    std::free(block);
    return;
  }
  auto* b = static_cast<free_block*>(block);
  const size_t c = class_of(size);
  b->next = free_[c];
  free_[c] = b;
}

#ifdef VQ_BLOCK_POOL_OFF

void* block_pool::take(size_t size) noexcept { return std::malloc(size == 0 ? 1 : size); }
void block_pool::give_back(void* block, size_t) noexcept { std::free(block); }

#else

namespace {

// Constant-initialised with nothing to destroy; its chunks outlive the thread,
// so blocks handed to other threads stay valid.
thread_local block_pool t_pool;

}  // namespace

void* block_pool::take(size_t size) noexcept { return t_pool.allocate(size); }
void block_pool::give_back(void* block, size_t size) noexcept { t_pool.release(block, size); }

#endif
