/*
 * Gives up a descriptor once and turns partial system calls into whole-buffer transfers. The three
 * loops repeat a call that a signal interrupted, stop with false on zero or an error, and
 * otherwise advance by the count moved.
 */
#include "platform/file_descriptor.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace vq::platform {

unique_fd::~unique_fd() { close(); }

bool unique_fd::close() {
  // Released first, so a second close or the destructor finds nothing to do; holding no descriptor
  // counts as success.
  const int fd = release();
  return fd < 0 || ::close(fd) == 0;
}

bool write_all(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += std::size_t(n);
  }
  return true;
}

bool send_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(std::size_t(n));
  }
  return true;
}

bool read_exact(int fd, void* into, std::size_t size) {
  auto* bytes = static_cast<char*>(into);
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, bytes + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += std::size_t(n);
  }
  return true;
}

}  // namespace vq::platform
