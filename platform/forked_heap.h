#pragma once
// A process forked from this one shares its heap pages until it writes to one,
// and then takes a copy of that page in a fault of its own. On a virtual
// machine such a fault costs 40-200 us (the copy is cheap; clearing the old
// page from the processor's tables is not), and a new batch worker took
// about 500 of them over its first files, half of what it cost to start.
// Instead the child takes its own copy of the heap's busy 2 MB regions at
// once, one copy and one clearing per region, right after the fork.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vq::platform {

struct page_range {
  std::uintptr_t start = 0;
  std::size_t size = 0;
};

// The 2 MB regions of the heap that hold at least an eighth of their pages,
// nearest the heap's top first (where the allocator hands out memory), up to
// `max_bytes` of them: what a child copies. Taken in the parent before it forks.
std::vector<page_range> busy_heap_regions(std::size_t max_bytes);

// In the child, right after the fork (while it runs one thread): its own copy
// of `regions`. Regions the system cannot copy at once are left to copy a page
// at a time as before.
void copy_heap_regions(const std::vector<page_range>& regions);

// In the parent, once it has forked: a huge page of `regions` that it split by
// writing to it while a child still shared it becomes a whole page of its own
// again, so that its next writes there take no fault a page. Safe while other
// threads run.
void rejoin_heap_regions(const std::vector<page_range>& regions);

}  // namespace vq::platform
