#pragma once
// The plug-in's side of the host link, played by a test (usually from a thread
// of its own while the editor's side runs): a loopback TCP client.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace vq::test {

class host_link_peer {
 public:
  // A receive buffer of `receive_buffer` bytes (0: the system's) makes a peer that
  // stops reading fill up soon.
  explicit host_link_peer(int port, int receive_buffer = 0) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (receive_buffer > 0) ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
  }
  ~host_link_peer() { ::close(fd_); }
  host_link_peer(const host_link_peer&) = delete;
  host_link_peer& operator=(const host_link_peer&) = delete;

  void send(std::string_view s) { ::send(fd_, s.data(), s.size(), MSG_NOSIGNAL); }
  // One receive; "<closed>" at the end, "<nothing>" when nothing came within the
  // limit, which is only there so that a broken test cannot hang.
  std::string receive(int timeout_ms = 60000) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, timeout_ms) <= 0) return "<nothing>";
    char buffer[8192];
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : "<closed>";
  }
  std::string receive_all(std::size_t n) {
    std::string out;
    while (out.size() < n) {
      const std::string piece = receive();
      if (piece.front() == '<') break;
      out += piece;
    }
    return out;
  }
  // Sends and returns the editor's answer.
  std::string ask(std::string_view s) {
    send(s);
    return receive();
  }

 private:
  int fd_ = -1;
};

// A loopback port that was free a moment ago.
inline int free_loopback_port() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof a;
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
  ::close(fd);
  return ntohs(a.sin_port);
}

}  // namespace vq::test
