/*
 * Opens a non-blocking listener on the loopback address and hands out one connection per accept
 * call. The window polls fd() and then accepts. fd_ alone says whether it listens: start sets it
 * after listen succeeded, stop resets it to -1.
 */
#include "app/core/hostlink/host_link_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

bool host_link_server::start(std::int32_t port, int* error) {
  stop();
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
  if (fd < 0) {
    if (error) *error = errno;
    return false;
  }
  const int on = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  // Only programs of this machine may talk to the editor.
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The range test precedes bind because the 16-bit cast above wraps: 65536 would become 0, any
  // free port.
  if (port < 0 || port > 65535 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      ::listen(fd, 5) != 0) {
    if (error) *error = errno;
    ::close(fd);
    return false;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  fd_ = fd;
  // Port 0 takes any free port (tests).
  socklen_t size = sizeof a;
  port_ = ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size) == 0 ? ntohs(a.sin_port) : port;
  return true;
}

void host_link_server::stop() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

host_link_connection host_link_server::accept(std::int32_t wait_ms) {
  if (fd_ < 0) return host_link_connection();
  // With no connection waiting this returns -1 at once, which makes the closed connection.
  const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
  return host_link_connection(fd, wait_ms);
}
