#include "core/base/block_pool.h"
#include "core/base/block_pool_allocator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct pool_test : ::testing::Test {
  void TearDown() override { pool.release_all(); }
  block_pool pool;
};

TEST_F(pool_test, DroppedBlockIsHandedOutAgainForItsSizeOnly) {
  void* a = pool.allocate(272);
  void* b = pool.allocate(272);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a, b);
  pool.release(a, 272);
  void* other_size = pool.allocate(64);
  EXPECT_NE(other_size, a);
  EXPECT_EQ(pool.allocate(270), a);  // the same 16-byte class
  EXPECT_NE(pool.allocate(272), a);
}

// Blocks from many chunks: all apart, aligned, and each keeps what is
// written into it while the others are written.
TEST_F(pool_test, BlocksNeverOverlapAcrossChunks) {
  constexpr size_t size = 272;
  constexpr int count = 3 * block_pool::chunk_bytes / size;
  std::vector<unsigned char*> blocks;
  for (int i = 0; i < count; ++i) {
    auto* b = static_cast<unsigned char*>(pool.allocate(size));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % 16, 0u);
    std::memset(b, i & 0xFF, size);
    blocks.push_back(b);
  }
  for (int i = 0; i < count; ++i) {
    EXPECT_TRUE(std::all_of(blocks[i], blocks[i] + size, [i](unsigned char c) { return c == (i & 0xFF); })) << i;
  }
  // Every one back, then as many again: all reused, none new.
  for (unsigned char* b : blocks) pool.release(b, size);
  std::vector<unsigned char*> again;
  for (int i = 0; i < count; ++i) again.push_back(static_cast<unsigned char*>(pool.allocate(size)));
  std::sort(blocks.begin(), blocks.end());
  std::sort(again.begin(), again.end());
  EXPECT_EQ(blocks, again);
}

TEST_F(pool_test, LargeAndEmptyRequests) {
  void* big = pool.allocate(block_pool::largest + 1);
  ASSERT_NE(big, nullptr);
  std::memset(big, 1, block_pool::largest + 1);
  pool.release(big, block_pool::largest + 1);
  EXPECT_NE(pool.allocate(0), nullptr);
  pool.release(nullptr, 16);
}

}  // namespace

namespace {

// Blocks of one size, dropped in a scattered order.
std::vector<void*> drop_scattered(block_pool& pool, size_t count, size_t size) {
  std::vector<void*> blocks;
  for (size_t i = 0; i < count; ++i) blocks.push_back(pool.allocate(size));
  std::vector<void*> order = blocks;
  for (size_t i = 0; i < order.size(); ++i) std::swap(order[i], order[(i * 7919) % order.size()]);
  for (void* b : order) pool.release(b, size);
  return order;
}

std::vector<void*> take(block_pool& pool, size_t count, size_t size) {
  std::vector<void*> blocks;
  for (size_t i = 0; i < count; ++i) blocks.push_back(pool.allocate(size));
  return blocks;
}

// After a tree is taken apart, the next read's tree is built from blocks side by
// side in address order, not in the order the old tree dropped them.
TEST_F(pool_test, OrderingHandsDroppedBlocksOutLowestAddressFirst) {
  constexpr size_t size = 48;
  constexpr size_t n = block_pool::unsorted_stretch_to_order;
  drop_scattered(pool, n, size);
  pool.order_free_blocks();
  const std::vector<void*> got = take(pool, n, size);
  EXPECT_TRUE(std::is_sorted(got.begin(), got.end()));

  // A stretch one short of the mark stays as dropped: the last dropped goes first.
  const std::vector<void*> dropped = drop_scattered(pool, n - 1, size);
  pool.order_free_blocks();
  EXPECT_EQ(pool.allocate(size), dropped.back());
}

// Blocks dropped side by side (a tree built in order and taken apart in order)
// are handed out as dropped; a later scattered stretch puts the whole list in order.
TEST_F(pool_test, SideBySideBlocksStayAsDroppedAndAScatteredStretchOrdersAll) {
  constexpr size_t size = 96;
  constexpr size_t n = block_pool::unsorted_stretch_to_order;
  std::vector<void*> first = take(pool, 2 * n, size);
  for (size_t i = 0; i < first.size(); i += 2) pool.release(first[i], size);
  pool.order_free_blocks();
  void* top = pool.allocate(size);
  EXPECT_EQ(top, first[2 * n - 2]);  // the last dropped, not the lowest
  pool.release(top, size);

  std::vector<void*> odd;
  for (size_t i = 1; i < first.size(); i += 2) odd.push_back(first[i]);
  for (size_t i = 0; i < odd.size(); ++i) std::swap(odd[i], odd[(i * 7919) % odd.size()]);
  for (void* b : odd) pool.release(b, size);
  pool.order_free_blocks();
  const std::vector<void*> got = take(pool, 2 * n, size);
  EXPECT_TRUE(std::is_sorted(got.begin(), got.end()));
  std::sort(first.begin(), first.end());
  EXPECT_EQ(got, first);
}

// Blocks dropped near each other but back and forth (a tree taken apart in
// another order than it was built) are put in order all the same.
TEST_F(pool_test, BlocksDroppedBackAndForthWithinAPageAreOrdered) {
  constexpr size_t size = 96;
  constexpr size_t n = block_pool::unsorted_stretch_to_order;
  std::vector<void*> blocks = take(pool, n, size);
  for (size_t i = 0; i + 1 < n; i += 2) {
    pool.release(blocks[i + 1], size);
    pool.release(blocks[i], size);
  }
  pool.order_free_blocks();
  const std::vector<void*> got = take(pool, n, size);
  EXPECT_TRUE(std::is_sorted(got.begin(), got.end()));
  std::sort(blocks.begin(), blocks.end());
  EXPECT_EQ(got, blocks);
}

}  // namespace

#ifndef VQ_BLOCK_POOL_OFF
namespace {

// An array handed back through the allocator goes to the list of its bytes,
// not of its element count: the next block of that many bytes is that one.
TEST(BlockPoolAllocator, ArrayGoesBackToTheListOfItsBytes) {
  block_pool_allocator<uint64_t> allocator;
  uint64_t* array = allocator.allocate(40);  // 320 bytes
  allocator.deallocate(array, 40);
  void* block = block_pool::take(320);
  EXPECT_EQ(block, array);
  block_pool::give_back(block, 320);

  // A vector grows through it, past the pool's largest block, keeping its elements.
  std::vector<int, block_pool_allocator<int>> values;
  for (int i = 0; i < 1000; ++i) values.push_back(i);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(values[static_cast<size_t>(i)], i);
}

}  // namespace
#endif
