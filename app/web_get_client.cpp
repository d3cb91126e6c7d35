/*
 * Fetches a reply over a TCP socket: connect opens a non-blocking socket, get sends the request
 * and reads until the peer closes, and close releases the descriptor. One deadline, set in
 * connect, covers both steps, so time spent connecting is taken from the time left for the reply.
 * get needs a successful connect first and returns false without a socket.
 */
#include "app/web_get_client.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

web_get_client::web_get_client(std::string host, std::uint16_t port) : host_(std::move(host)), port_(port) {}

web_get_client::~web_get_client() { close(); }

bool web_get_client::wait_for(short events) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
  // poll takes a negative timeout as a wait without end, so a deadline already passed must stop
  // here.
  if (left.count() <= 0) return false;
  pollfd p{socket_, events, 0};
  int r;
  do {
    r = ::poll(&p, 1, static_cast<int>(left.count()));
  } while (r < 0 && errno == EINTR);
  // poll reports POLLHUP and POLLERR unasked. They count as ready, so that the caller's next
  // socket call meets the close or the error itself.
  return r > 0 && (p.revents & (events | POLLHUP | POLLERR)) != 0;
}

bool web_get_client::connect(std::chrono::milliseconds timeout) {
  close();
  deadline_ = std::chrono::steady_clock::now() + timeout;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port_);
  if (::getaddrinfo(host_.c_str(), service.c_str(), &hints, &found) != 0 || found == nullptr) return false;
  bool ok = false;
  // The first address, as the system lists them.
  socket_ = ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
  if (socket_ >= 0) {
    ::fcntl(socket_, F_SETFL, ::fcntl(socket_, F_GETFL) | O_NONBLOCK);
    if (::connect(socket_, found->ai_addr, found->ai_addrlen) == 0) {
      ok = true;
    } else if (errno == EINPROGRESS && wait_for(POLLOUT)) {
      int err = 0;
      socklen_t len = sizeof err;
      // A non-blocking connect turns writable on failure as well as on success; SO_ERROR tells
      // which it was.
      ok = ::getsockopt(socket_, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
    }
  }
  ::freeaddrinfo(found);
  if (!ok) close();
  return ok;
}

bool web_get_client::get(const std::string& path, std::string& out, std::size_t max_bytes) {
  out.clear();
  if (socket_ < 0) return false;
  const std::string request = "GET http://" + host_ + path + "\r\n\r\n";
  std::size_t sent = 0;
  while (sent < request.size()) {
    if (!wait_for(POLLOUT)) return false;
    const ssize_t n = ::send(socket_, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  char chunk[65536];
  for (;;) {
    if (!wait_for(POLLIN)) return false;
    const ssize_t n = ::recv(socket_, chunk, sizeof chunk, 0);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      return false;
    }
    // Checked before appending, so `out` stays within the limit: a reply of exactly max_bytes
    // passes, and one byte more fails with the earlier chunks still in `out`.
    if (out.size() + static_cast<std::size_t>(n) > max_bytes) return false;
    out.append(chunk, static_cast<std::size_t>(n));
  }
}

bool web_get_client::close() {
  if (socket_ >= 0) {
    ::shutdown(socket_, SHUT_RDWR);
    ::close(socket_);
    // Lets close run again without effect, as when the destructor follows an explicit call.
    socket_ = -1;
  }
  return true;
}
