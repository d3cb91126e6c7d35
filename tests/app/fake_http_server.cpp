/*
 * Listens on a loopback port and serves one connection on its own thread. The constructor binds
 * and listens before starting that thread, so a client can connect as soon as it has the port. The
 * thread waits in short polls and watches stop_, which lets the destructor join it even if no
 * client came.
 */
#include "tests/app/fake_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vq::test {

fake_http_server::fake_http_server(std::string answer, bool stall) : answer_(std::move(answer)), stall_(stall) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  // sin_port stays 0, so the system picks a free port, which getsockname reads back.
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::listen(listener_, 1);
  socklen_t len = sizeof a;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len);
  port_ = ntohs(a.sin_port);
  thread_ = std::thread([this] { serve(); });
}

fake_http_server::~fake_http_server() {
  stop_ = true;
  thread_.join();
  ::close(listener_);
}

std::string fake_http_server::request() { return request_; }

void fake_http_server::serve() {
  pollfd p{listener_, POLLIN, 0};
  while (!stop_ && ::poll(&p, 1, 20) == 0) {
  }
  if (stop_) return;
  const int c = ::accept(listener_, nullptr, nullptr);
  if (c < 0) return;
  std::string got;
  char buf[512];
  while (got.find("\r\n\r\n") == std::string::npos) {
    const ssize_t n = ::recv(c, buf, sizeof buf, 0);
    if (n <= 0) break;
    got.append(buf, static_cast<std::size_t>(n));
  }
  request_ = got;
  if (stall_) {
    while (!stop_) ::usleep(10000);
  } else {
    ::send(c, answer_.data(), answer_.size(), MSG_NOSIGNAL);
  }
  ::close(c);
}

}  // namespace vq::test
