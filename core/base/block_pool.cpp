#include "core/base/block_pool.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>

void* block_pool::allocate_more(size_t size) noexcept {
  if (size > largest) return std::malloc(size);
  const size_t c = class_of(size);
  if (free_stack& f = free_[c]; f.count > 0) return f.take_top();
  const size_t bytes = (c + 1) * granule;
  if (static_cast<size_t>(chunk_end_ - chunk_next_) < bytes) {
    // The rest of the old chunk is too small for this class: it stays unused.
    auto* chunk = static_cast<chunk_header*>(std::malloc(chunk_bytes));
    if (!chunk) return nullptr;
    chunk->previous = newest_chunk_;
    newest_chunk_ = chunk;
    chunk_next_ = chunk->first_block;
    chunk_end_ = reinterpret_cast<char*>(chunk) + chunk_bytes;
  }
  void* b = chunk_next_;
  chunk_next_ += bytes;
  return b;
}

void block_pool::release_more(void* block, size_t size) noexcept {
  if (!block) return;
  if (size > largest) {
    std::free(block);
    return;
  }
  free_stack& f = free_[class_of(size)];
  if (f.count == f.capacity) {
    const size_t more = f.capacity ? 2 * f.capacity : 256;
    auto** grown = static_cast<void**>(std::realloc(f.blocks, more * sizeof(void*)));
    // Without room to remember it the block stays unused: its chunk cannot be
    // given back piece by piece.
    if (!grown) return;
    f.blocks = grown;
    f.capacity = more;
  }
  f.blocks[f.count++] = block;
}

namespace {

// Whether nearly every block of the stretch lies within a page of the one
// dropped before it: a tree built from side-by-side blocks and taken apart
// in its own order drops them so, and handing them out again in that order
// keeps the next tree as close. Ordering it would cost each read a sort.
bool mostly_side_by_side(void* const* blocks, size_t count) {
  constexpr std::uintptr_t page = 4096;
  size_t near = 0;
  for (size_t i = 1; i < count; ++i) {
    const auto a = reinterpret_cast<std::uintptr_t>(blocks[i - 1]);
    const auto b = reinterpret_cast<std::uintptr_t>(blocks[i]);
    if ((a > b ? a - b : b - a) <= page) ++near;
  }
  return near >= count - count / 8;
}

}  // namespace

void block_pool::order_free_blocks() noexcept {
  for (free_stack& f : free_) {
    if (f.count - f.checked < unsorted_stretch_to_order) continue;
    // High addresses first: blocks are taken from the end, lowest first.
    if (!mostly_side_by_side(f.blocks + f.checked, f.count - f.checked))
      std::sort(f.blocks, f.blocks + f.count, std::greater<>());
    f.checked = f.count;
  }
}

void block_pool::release_all() noexcept {
  for (free_stack& f : free_) {
    std::free(f.blocks);
    f = free_stack{};
  }
  while (newest_chunk_) {
    chunk_header* previous = newest_chunk_->previous;
    std::free(newest_chunk_);
    newest_chunk_ = previous;
  }
  chunk_next_ = chunk_end_ = nullptr;
}

#ifdef VQ_BLOCK_POOL_OFF

void* block_pool::take(size_t size) noexcept { return std::malloc(size == 0 ? 1 : size); }
void block_pool::give_back(void* block, size_t) noexcept { std::free(block); }
void block_pool::order_thread_free_blocks() noexcept {}

#else

constinit thread_local block_pool t_block_pool;

#endif
