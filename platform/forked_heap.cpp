#include "platform/forked_heap.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <string_view>

#include "platform/file_descriptor.h"

namespace vq::platform {

namespace {

// Linux 6.1; an older system refuses it and the child copies as it writes.
#ifndef MADV_COLLAPSE
constexpr int MADV_COLLAPSE = 25;
#endif

constexpr std::uintptr_t k_region = 2u << 20;
constexpr std::uint64_t k_present = std::uint64_t{1} << 63;

// The heap's mappings (two or more where part of it was advised otherwise).
std::vector<page_range> heap_mappings() {
  std::vector<page_range> out;
  std::FILE* maps = std::fopen("/proc/self/maps", "re");
  if (maps == nullptr) return out;
  char line[4096 + 256];
  while (std::fgets(line, sizeof line, maps)) {
    std::uintptr_t start = 0, end = 0;
    int path_at = 0;
    if (std::sscanf(line, "%" SCNxPTR "-%" SCNxPTR " %*s %*s %*s %*s %n", &start, &end, &path_at) < 2) continue;
    if (path_at > 0 && std::string_view(line + path_at).starts_with("[heap]") && end > start)
      out.push_back({start, end - start});
  }
  std::fclose(maps);
  return out;
}

// Which pages of `range` are in the page table, one flag a page.
std::vector<bool> present_pages(int pagemap, const page_range& range, std::size_t page) {
  std::vector<bool> present(range.size / page, false);
  std::uint64_t entries[512];
  for (std::size_t k = 0; k < present.size();) {
    const std::size_t want = std::min(present.size() - k, std::size(entries));
    const ssize_t got = ::pread(pagemap, entries, want * sizeof entries[0],
                                static_cast<off_t>((range.start / page + k) * sizeof entries[0]));
    if (got <= 0) break;
    const std::size_t read = static_cast<std::size_t>(got) / sizeof entries[0];
    for (std::size_t i = 0; i < read; ++i) present[k + i] = (entries[i] & k_present) != 0;
    k += read;
  }
  return present;
}

}  // namespace

std::vector<page_range> busy_heap_regions(std::size_t max_bytes) {
  std::vector<page_range> busy;
  const unique_fd pagemap(::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC));
  if (!pagemap.valid()) return busy;
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  const std::size_t per_region = k_region / page;
  for (const page_range& mapping : heap_mappings()) {
    const std::vector<bool> present = present_pages(pagemap.get(), mapping, page);
    const std::uintptr_t end = mapping.start + mapping.size;
    for (std::uintptr_t r = (mapping.start + k_region - 1) & ~(k_region - 1); r + k_region <= end; r += k_region) {
      const auto from = present.begin() + static_cast<std::ptrdiff_t>((r - mapping.start) / page);
      if (static_cast<std::size_t>(std::count(from, from + static_cast<std::ptrdiff_t>(per_region), true)) >=
          per_region / 8)
        busy.push_back({r, k_region});
    }
  }
  // Nearest the top first, up to the bound.
  std::sort(busy.begin(), busy.end(), [](const page_range& a, const page_range& b) { return a.start > b.start; });
  busy.resize(std::min(busy.size(), max_bytes / k_region));
  return busy;
}

void copy_heap_regions(const std::vector<page_range>& regions) {
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  for (const page_range& r : regions) {
    auto* at = reinterpret_cast<char*>(r.start);
    // A region the parent holds as one huge page stays shared as one until it
    // is split, and a copy of it is asked for in vain: a change of protection
    // over one of its pages splits it, and the change back joins the mapping
    // again. Safe only while no other thread may write there.
    if (::mprotect(at + page, page, PROT_READ) == 0) ::mprotect(at + page, page, PROT_READ | PROT_WRITE);
  }
  rejoin_heap_regions(regions);
}

void rejoin_heap_regions(const std::vector<page_range>& regions) {
  for (const page_range& r : regions) {
    // A busy page can make a copy fail for the moment.
    for (int attempt = 0; attempt < 3; ++attempt)
      if (::madvise(reinterpret_cast<void*>(r.start), r.size, MADV_COLLAPSE) == 0 || errno != EAGAIN) break;
  }
}

}  // namespace vq::platform
