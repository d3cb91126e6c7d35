/*
 * Moves bytes over one non-blocking socket and does its waiting in poll, so a silent peer holds up
 * each wait only for a limited time. Sending alternates between writing what fits and waiting for
 * room, while receiving is a single read that does not wait. Both kinds of wait share one loop,
 * which ends at the usual wait or the deadline, whichever comes first. A descriptor of -1 means
 * closed, the state that closing or moving from a connection leaves behind.
 */
#include "app/core/hostlink/host_link_connection.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <utility>

host_link_connection::host_link_connection(int fd, std::int32_t wait_ms) : fd_(fd), wait_ms_(wait_ms) {
  if (fd_ < 0) return;
  // A send must not block past its wait: a peer that stops reading would hold the
  // window for good.
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
  const int size = host_link::k_socket_buffer;
  ::setsockopt(fd_, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
  ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
}

host_link_connection::host_link_connection(host_link_connection&& o) noexcept
    : fd_(std::exchange(o.fd_, -1)), wait_ms_(o.wait_ms_), deadline_(o.deadline_) {}

host_link_connection& host_link_connection::operator=(host_link_connection&& o) noexcept {
  if (this != &o) {
    close();
    fd_ = std::exchange(o.fd_, -1);
    wait_ms_ = o.wait_ms_;
    deadline_ = o.deadline_;
  }
  return *this;
}

void host_link_connection::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// The wait starts anew at each stall, so only a deadline bounds the whole message. On false, part
// of it may already have gone out.
bool host_link_connection::send(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::int64_t n = send_some(bytes);
    if (n < 0 || (n == 0 && !wait_writable())) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return fd_ >= 0;
}

std::chrono::steady_clock::time_point host_link_connection::wait_end() const {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms_);
  return deadline_ && *deadline_ < end ? *deadline_ : end;
}

bool host_link_connection::wait_for(short events) {
  if (fd_ < 0) return false;
  // Fixed once, so a poll interrupted by a signal resumes with the time left.
  const auto deadline = wait_end();
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() < 0) return false;
    pollfd p{fd_, events, 0};
    const int n = ::poll(&p, 1, static_cast<int>(left.count()));
    // A hang-up or error also counts as ready; the following send or receive reports it.
    if (n > 0) return (p.revents & POLLNVAL) == 0;
    if (n < 0 && errno != EINTR) return false;
  }
}

bool host_link_connection::wait_readable() { return wait_for(POLLIN); }

bool host_link_connection::wait_writable() { return wait_for(POLLOUT); }

std::int64_t host_link_connection::send_some(std::string_view bytes) {
  if (fd_ < 0) return -1;
  for (;;) {
    const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n >= 0) return n;
    if (errno == EINTR) continue;
    return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
  }
}

bool host_link_connection::receive(std::string& out, std::int32_t limit) {
  out.clear();
  if (fd_ < 0 || limit <= 0) return false;
  out.resize(static_cast<std::size_t>(limit));
  const ssize_t n = ::recv(fd_, out.data(), out.size(), MSG_DONTWAIT);
  // Zero means the peer closed.
  if (n <= 0) {
    out.clear();
    return false;
  }
  out.resize(static_cast<std::size_t>(n));
  return true;
}
