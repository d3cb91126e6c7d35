/*
 * Maps a memory file shared and writable, either newly made or handed in by descriptor. A failure
 * throws nothing and leaves data() null; a new file's descriptor is kept only once the mapping has
 * succeeded.
 */
#include "platform/shared_memory_file.h"

#include <sys/mman.h>
#include <unistd.h>

#include <utility>

namespace vq::platform {

shared_memory_file::shared_memory_file(const char* name, std::size_t size, bool reserve) : size_(size) {
  unique_fd fd(::memfd_create(name, MFD_CLOEXEC));
  // A new memory file has length zero, so it is sized before mapping; touching pages beyond its
  // end would raise SIGBUS.
  if (!fd.valid() || ::ftruncate(fd.get(), static_cast<off_t>(size_)) != 0 || !map(fd.get(), reserve)) return;
  fd_ = std::move(fd);
}

shared_memory_file::shared_memory_file(int fd, std::size_t size, bool reserve) : size_(size) { map(fd, reserve); }

shared_memory_file::~shared_memory_file() {
  if (data_) ::munmap(data_, size_);
}

bool shared_memory_file::map(int fd, bool reserve) {
  void* at = ::mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED | (reserve ? 0 : MAP_NORESERVE), fd, 0);
  if (at == MAP_FAILED) return false;
  data_ = static_cast<char*>(at);
  return true;
}

}  // namespace vq::platform
