// A process forked from this one takes its own copy of the heap's busy regions
// at once: writing over them afterwards costs a handful of page faults, where
// otherwise every page written is a copy in a fault of its own, whether the
// parent holds the heap in small pages or in huge ones. The parent gets the
// huge pages it split by its own writes whole again.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/forked_heap.h"

namespace vq::platform {
namespace {

constexpr std::uintptr_t k_region = 2u << 20;
constexpr std::size_t k_block = 2 * k_region;

long faults() {
  rusage u{};
  ::getrusage(RUSAGE_SELF, &u);
  return u.ru_minflt;
}

// Two whole 2 MB regions at the heap's top, taken from the system with sbrk
// (the allocator of a sanitized build keeps no heap of its own there) and
// given back when done; every page written once.
class heap_block {
 public:
  explicit heap_block(bool huge) {
    void* at = ::sbrk(static_cast<intptr_t>(k_block + k_region));
    if (at == reinterpret_cast<void*>(-1)) return;
    taken_ = at;
    start_ = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(at) + k_region - 1) & ~(k_region - 1));
    if (huge) ::madvise(start_, k_block, MADV_HUGEPAGE);
    std::memset(start_, 1, k_block);
  }
  ~heap_block() {
    if (taken_ != nullptr && ::sbrk(0) == static_cast<char*>(taken_) + k_block + k_region)
      ::sbrk(-static_cast<intptr_t>(k_block + k_region));
  }
  heap_block(const heap_block&) = delete;
  heap_block& operator=(const heap_block&) = delete;

  char* start() const { return start_; }

 private:
  void* taken_ = nullptr;
  char* start_ = nullptr;
};

// Forks a child that copies `regions` (when `copy`), then writes a byte into
// every page of the block; the child's faults in its writes, at most 255.
int faults_writing_in_child(const heap_block& block, const std::vector<page_range>& regions, bool copy) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (copy) copy_heap_regions(regions);
    const long before = faults();
    for (std::size_t at = 0; at < k_block; at += 4096) block.start()[at] = 2;
    ::_exit(static_cast<int>(std::min(255L, faults() - before)));
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool regions_cover(const std::vector<page_range>& regions, const char* start) {
  const auto at = reinterpret_cast<std::uintptr_t>(start);
  const auto has = [&](std::uintptr_t r) {
    return std::any_of(regions.begin(), regions.end(),
                       [&](const page_range& p) { return p.start == r && p.size == k_region; });
  };
  return has(at) && has(at + k_region);
}

TEST(forked_heap, AChildWritesOverItsCopyOfTheBusyHeapWithoutAFaultAPage) {
  if (::madvise(nullptr, 0, 25 /* MADV_COLLAPSE */) != 0 && errno == EINVAL)
    GTEST_SKIP() << "this system copies no region at once";
  for (const bool huge : {false, true}) {
    SCOPED_TRACE(huge ? "huge pages" : "small pages");
    const heap_block block(huge);
    ASSERT_NE(block.start(), nullptr);
    const std::vector<page_range> regions = busy_heap_regions(32u << 20);
    ASSERT_TRUE(regions_cover(regions, block.start()));
    // Without the copy each of the 1,024 pages is a fault.
    EXPECT_EQ(faults_writing_in_child(block, regions, false), 255);
    EXPECT_LE(faults_writing_in_child(block, regions, true), 8);
  }
}

// The parent, with a child that still shares its heap, writes into each
// region (splitting a huge page there) and then writes over the whole block:
// after rejoin_heap_regions in between, the block takes a handful of faults.
long parent_faults_writing_beside_a_child(bool rejoin) {
  const heap_block block(true);
  if (block.start() == nullptr) return -1;
  const std::vector<page_range> regions = busy_heap_regions(32u << 20);
  int hold[2];
  if (::pipe(hold) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(hold[1]);
    char c;
    while (::read(hold[0], &c, 1) < 0 && errno == EINTR) {
    }
    ::_exit(0);
  }
  ::close(hold[0]);
  block.start()[0] = 3;
  block.start()[k_region] = 3;
  if (rejoin) rejoin_heap_regions(regions);
  const long before = faults();
  for (std::size_t at = 0; at < k_block; at += 4096) block.start()[at] = 4;
  const long taken = faults() - before;
  ::close(hold[1]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return taken;
}

TEST(forked_heap, AParentGetsItsSplitRegionsWholeAgainWhileAChildSharesThem) {
  if (::madvise(nullptr, 0, 25 /* MADV_COLLAPSE */) != 0 && errno == EINVAL)
    GTEST_SKIP() << "this system copies no region at once";
  EXPECT_GE(parent_faults_writing_beside_a_child(false), 512);
  EXPECT_LE(parent_faults_writing_beside_a_child(true), 8);
}

TEST(forked_heap, TheRegionsToCopyStopAtTheBoundNearestTheTopFirst) {
  const heap_block block(false);
  ASSERT_NE(block.start(), nullptr);
  const std::vector<page_range> regions = busy_heap_regions(k_region);
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_EQ(regions[0].start, reinterpret_cast<std::uintptr_t>(block.start()) + k_region);
}

}  // namespace
}  // namespace vq::platform
