#pragma once
// A memory file mapped shared into this process: memory that stays shared after
// fork, and that a process which did not fork from this one maps from the file
// it is handed.
#include <cstddef>

#include "platform/file_descriptor.h"

namespace vq::platform {

class shared_memory_file {
 public:
  // A new memory file of `size` bytes, owned and mapped; empty when it could not
  // be made. Without `reserve`, pages never touched take no memory.
  shared_memory_file(const char* name, std::size_t size, bool reserve);
  // The memory file `fd`, mapped; the descriptor stays its owner's.
  shared_memory_file(int fd, std::size_t size, bool reserve);
  ~shared_memory_file();
  shared_memory_file(const shared_memory_file&) = delete;
  shared_memory_file& operator=(const shared_memory_file&) = delete;

  // Null when nothing is mapped.
  char* data() const { return data_; }
  // The file of a memory file this one made, -1 for one it was handed.
  int fd() const { return fd_.get(); }

 private:
  bool map(int fd, bool reserve);

  std::size_t size_;
  unique_fd fd_;
  char* data_ = nullptr;
};

}  // namespace vq::platform
