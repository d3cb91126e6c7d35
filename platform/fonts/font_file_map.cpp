/*
 * Maps font files read-only and hands the same mapping to callers that ask again for an unchanged
 * file. map_font_file opens and stats the file, then looks its path up in a process-wide table
 * under a lock. The table holds weak pointers, so a mapping ends with its last holder and the next
 * request maps the file anew.
 */
#include "platform/fonts/font_file_map.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include <map>
#include <mutex>
#include <tuple>

#include "platform/file_bytes.h"
#include "platform/file_descriptor.h"

namespace vq::platform {

namespace {

// Which file a mapping holds: a file written over or replaced under the same name differs.
struct file_identity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modified_ns = 0;
  bool operator==(const file_identity& o) const {
    return std::tie(device, inode, size, modified_ns) == std::tie(o.device, o.inode, o.size, o.modified_ns);
  }
};

struct mapped {
  file_identity identity;
  std::weak_ptr<const font_file_map> map;
};

}  // namespace

font_file_map::~font_file_map() { ::munmap(const_cast<unsigned char*>(data_), size_); }

std::shared_ptr<const font_file_map> map_font_file(const std::string& path) {
  const unique_fd fd(open_regular_file_descriptor(path));
  if (!fd.valid()) return nullptr;
  struct stat st {};
  // mmap refuses a length of zero. Rejecting it here also means that a fresh table entry, whose
  // size is 0, can never match a real file.
  if (::fstat(fd.get(), &st) != 0 || st.st_size <= 0) return nullptr;
  const file_identity identity{st.st_dev, st.st_ino, st.st_size,
                               std::int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec};
  static std::mutex lock;
  static std::map<std::string, mapped> maps;
  // Held through the mmap as well, so two threads asking for one path cannot both map it.
  const std::lock_guard<std::mutex> hold(lock);
  mapped& entry = maps[path];
  if (entry.identity == identity) {
    if (auto shared = entry.map.lock()) return shared;
  }
  void* at = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd.get(), 0);
  if (at == MAP_FAILED) return nullptr;
  auto shared = std::make_shared<const font_file_map>(static_cast<const unsigned char*>(at),
                                                      static_cast<std::size_t>(st.st_size));
  // Holders of an older mapping of this path keep it; only the table moves on to the new one.
  entry = {identity, shared};
  return shared;
}

}  // namespace vq::platform
