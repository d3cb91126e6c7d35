/*
 * Wraps one TCP socket to a port on this machine, polled without waiting, and can probe whether
 * such a port is free. The order is create, connect_loopback, then set_non_blocking, since
 * connect_loopback takes the immediate result of connect as final. A negative fd_ means no socket,
 * and the connecting, polling and transfer calls then report failure.
 */
#include "plugin/host_link_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {

sockaddr_in loopback(std::int32_t port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

host_link_socket::readiness poll_for(int fd, short events) {
  pollfd p{fd, events, 0};
  // A timeout of 0 makes poll return at once, so the calling thread is never held up.
  const int n = ::poll(&p, 1, 0);
  // An interrupted poll says nothing about the socket, so the caller may simply try again.
  if (n < 0) return errno == EINTR ? host_link_socket::readiness::not_yet : host_link_socket::readiness::failed;
  if (n == 0) return host_link_socket::readiness::not_yet;
  if (p.revents & POLLNVAL) return host_link_socket::readiness::failed;
  return host_link_socket::readiness::ready;  // data, hang-up or error: the next call says which
}

}  // namespace

bool host_link_socket::create() {
  // Closing first keeps a repeated create from leaking the earlier descriptor.
  close();
  // Close-on-exec keeps programs started by this process from inheriting the connection.
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
  if (fd_ < 0) return false;
  const int size = k_socket_buffer;
  ::setsockopt(fd_, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
  ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
  return true;
}

bool host_link_socket::connect_loopback(std::int32_t port) {
  const sockaddr_in a = loopback(port);
  return fd_ >= 0 && ::connect(fd_, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
}

void host_link_socket::close() {
  if (fd_ >= 0) ::close(fd_);
  // Resetting fd_ keeps a second close from hitting a descriptor number that has been reused
  // since.
  fd_ = -1;
}

void host_link_socket::set_non_blocking() {
  // The present flags are read first so that the others are kept.
  if (fd_ >= 0) ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
}

host_link_socket::readiness host_link_socket::poll_readable() {
  return fd_ < 0 ? readiness::failed : poll_for(fd_, POLLIN);
}

host_link_socket::readiness host_link_socket::poll_writable() {
  return fd_ < 0 ? readiness::failed : poll_for(fd_, POLLOUT);
}

// May take only part of the bytes: the caller must send the rest from the returned count on. 0
// also means a full buffer or an interruption, and -1 a real failure.
std::int32_t host_link_socket::send_some(std::string_view bytes) {
  if (fd_ < 0) return -1;
  if (bytes.empty()) return 0;
  // No SIGPIPE into the host when the editor has gone.
  const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  if (n >= 0) return static_cast<std::int32_t>(n);
  return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? 0 : -1;
}

// 0 means the other side has closed. -1 with would_block set means no data yet; -1 without it is
// any other error, an interruption included.
std::int32_t host_link_socket::receive(char* out, std::int32_t size, bool* would_block) {
  if (would_block) *would_block = false;
  if (fd_ < 0 || size <= 0) return -1;
  const ssize_t n = ::recv(fd_, out, static_cast<std::size_t>(size), 0);
  if (n >= 0) return static_cast<std::int32_t>(n);
  if (would_block && (errno == EAGAIN || errno == EWOULDBLOCK)) *would_block = true;
  return -1;
}

port_probe probe_port(std::int32_t port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
  if (fd < 0) return port_probe::no_socket;
  const sockaddr_in a = loopback(port);
  const bool ok = ::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
  ::close(fd);
  // Any bind failure counts as taken. The probe gives the port up again, so free holds only for
  // that moment.
  return ok ? port_probe::free : port_probe::taken;
}
