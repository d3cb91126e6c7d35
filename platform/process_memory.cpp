#include "platform/process_memory.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>  // defines __GLIBC__ on the GNU C library
#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace vq::platform {

namespace {

#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
// Room the heap keeps ahead of what it holds, asked for in huge pages. A large
// conversion fills tens of megabytes of trees at once; a page fault costs tens
// of microseconds on a virtual machine, and one fault maps 2 MB of a huge page
// where it maps 4 KB of a small one. Pages not touched cost nothing.
constexpr std::size_t k_heap_room = 64u << 20;
constexpr std::uintptr_t k_huge_page = 2u << 20;

void heap_room_in_huge_pages() {
  mallopt(M_TOP_PAD, static_cast<int>(k_heap_room));
  // One block below the threshold of separate mappings grows the heap by it and
  // the room beside it; freed, it stays at the heap's top for what comes next.
  void* block = std::malloc(k_heap_room / 4);
  if (block == nullptr) return;
  const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(block) + k_huge_page - 1) & ~(k_huge_page - 1);
  std::free(block);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  if (end == static_cast<std::uintptr_t>(-1) || end < start + k_heap_room) return;  // not from the heap
  madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}
#endif

}  // namespace

void keep_freed_memory() {
#if defined(__GLIBC__)
  // Setting a threshold also stops the library from moving it by itself.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
#if defined(MADV_HUGEPAGE)
  heap_room_in_huge_pages();
#endif
#endif
}

}  // namespace vq::platform
