#pragma once
// An owned file descriptor, and whole-buffer writes and reads on one.
#include <cstddef>
#include <string_view>

namespace vq::platform {

// Closes its descriptor on every path out; close() reports whether the close
// succeeded, which is where a write to some file systems fails last.
class unique_fd {
 public:
  explicit unique_fd(int fd = -1) : fd_(fd) {}
  ~unique_fd();
  unique_fd(const unique_fd&) = delete;
  unique_fd& operator=(const unique_fd&) = delete;
  unique_fd(unique_fd&& other) noexcept : fd_(other.release()) {}
  unique_fd& operator=(unique_fd&& other) noexcept {
    if (this != &other) {
      close();
      fd_ = other.release();
    }
    return *this;
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  bool close();

 private:
  int fd_;
};

// Writes every byte, going on after short writes and interrupted calls; false on
// any error.
bool write_all(int fd, std::string_view bytes);

// As write_all, on a socket: a peer that has gone makes it false rather than
// raise the signal that would end this process.
bool send_all(int fd, std::string_view bytes);

// Reads exactly `size` bytes, going on after short reads and interrupted calls;
// false at the end of the input or on any error.
bool read_exact(int fd, void* into, std::size_t size);

}  // namespace vq::platform
