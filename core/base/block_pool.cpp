#include "core/base/block_pool.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <utility>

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
// dropped before it, all on the same side: a tree built from side-by-side
// blocks and taken apart in its own order drops them so, and handing them out
// again in that order keeps the next tree as close. Blocks near each other but
// back and forth (a tree taken apart in another order than it was built) are
// ordered: a tree built from them missed the cache at nearly every node.
// Ordering costs each read a sort.
bool mostly_side_by_side(void* const* blocks, size_t count) {
  constexpr std::uintptr_t page = 4096;
  size_t rising = 0;
  size_t falling = 0;
  for (size_t i = 1; i < count; ++i) {
    const auto a = reinterpret_cast<std::uintptr_t>(blocks[i - 1]);
    const auto b = reinterpret_cast<std::uintptr_t>(blocks[i]);
    if (a < b && b - a <= page) ++rising;
    if (b < a && a - b <= page) ++falling;
  }
  return std::max(rising, falling) >= count - count / 8;
}

constexpr size_t k_digit_bits = 11;
constexpr size_t k_digits = size_t{1} << k_digit_bits;
// Below this many blocks a comparison sort is as quick.
constexpr size_t k_radix_sort_from = k_digits;

// Puts the blocks in descending address order. A radix sort on the address
// bits above the granule, 11 bits a pass and as many passes as the blocks'
// span needs (two or three for a heap), through `scratch` (room for as many
// blocks, or null): a comparison sort of a large tree's blocks costs log n
// steps a block, and ordering is done at every read.
void sort_descending(void** blocks, size_t count, void** scratch) noexcept {
  if (count < k_radix_sort_from || !scratch) {
    std::sort(blocks, blocks + count, std::greater<>());
    return;
  }
  std::uintptr_t highest = 0;
  std::uintptr_t lowest = UINTPTR_MAX;
  for (size_t i = 0; i < count; ++i) {
    const auto a = reinterpret_cast<std::uintptr_t>(blocks[i]);
    highest = std::max(highest, a);
    lowest = std::min(lowest, a);
  }
  // The key grows as the address falls: an ascending sort of keys.
  const auto key = [highest](const void* b) {
    return (highest - reinterpret_cast<std::uintptr_t>(b)) / block_pool::granule;
  };
  const std::uintptr_t span = (highest - lowest) / block_pool::granule;
  void** from = blocks;
  void** to = scratch;
  for (size_t shift = 0; shift < 64 && (span >> shift) != 0; shift += k_digit_bits) {
    std::array<size_t, k_digits> start{};
    for (size_t i = 0; i < count; ++i) ++start[(key(from[i]) >> shift) & (k_digits - 1)];
    size_t sum = 0;
    for (size_t& s : start) sum += std::exchange(s, sum);
    for (size_t i = 0; i < count; ++i) to[start[(key(from[i]) >> shift) & (k_digits - 1)]++] = from[i];
    std::swap(from, to);
  }
  if (from != blocks) std::copy(from, from + count, blocks);
}

}  // namespace

void block_pool::order_free_blocks() noexcept {
  for (free_stack& f : free_) {
    if (f.count - f.checked < unsorted_stretch_to_order) continue;
    // High addresses first: blocks are taken from the end, lowest first.
    if (!mostly_side_by_side(f.blocks + f.checked, f.count - f.checked)) {
      // The list's own room beyond its blocks is the sort's scratch, kept
      // for the next read's sort (a fresh buffer of that size would be
      // mapped and faulted in each time).
      if (f.count >= k_radix_sort_from && f.capacity < 2 * f.count) {
        if (auto** grown = static_cast<void**>(std::realloc(f.blocks, 2 * f.count * sizeof(void*)))) {
          f.blocks = grown;
          f.capacity = 2 * f.count;
        }
      }
      sort_descending(f.blocks, f.count, f.capacity >= 2 * f.count ? f.blocks + f.count : nullptr);
    }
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
