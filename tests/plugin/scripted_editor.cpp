/*
 * Plays the editor's end of a loopback TCP connection so that tests can drive the plug-in with
 * scripted messages. A listening socket is opened first, then a worker thread accepts one
 * connection, wraps it in a peer and runs the script on it. The peer gathers failures without a
 * lock, since only the script's thread touches it; they are merged under the mutex when the script
 * ends, so read them after a successful join. The free functions at the end are message exchanges
 * shared by scripts.
 */
#include "tests/plugin/scripted_editor.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace vq::test {

std::string editor_peer::receive(int timeout_ms) {
  pollfd p{fd_, POLLIN, 0};
  if (fd_ < 0 || ::poll(&p, 1, timeout_ms) <= 0) return {};
  char buffer[8192];
  const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
  return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

std::string editor_peer::receive_exact(std::size_t n, int timeout_ms) {
  std::string out;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (out.size() < n && std::chrono::steady_clock::now() < deadline) {
    pollfd p{fd_, POLLIN, 0};
    // Waiting in 50 ms slices lets the loop check the deadline again while nothing arrives.
    if (::poll(&p, 1, 50) <= 0) continue;
    char buffer[8192];
    // Never asks for more than is still missing, so bytes of a following message stay in the
    // socket. For n = 10000 the reads are capped at 8192 and then, if that one was full, 1808.
    const std::size_t want = n - out.size() < sizeof buffer ? n - out.size() : sizeof buffer;
    const ssize_t got = ::recv(fd_, buffer, want, 0);
    if (got <= 0) break;
    out.append(buffer, static_cast<std::size_t>(got));
  }
  return out;
}

bool editor_peer::send(std::string_view bytes) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL turns a connection closed by the other side into an error return; SIGPIPE would
    // end the whole test process. A send may take only part of the bytes, hence the loop.
    const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool editor_peer::expect(std::string_view token, int timeout_ms) {
  const std::string got = receive(timeout_ms);
  if (got == token) return true;
  failures.push_back("expected \"" + std::string(token) + "\", got \"" + got.substr(0, 80) + "\"");
  return false;
}

bool editor_peer::expect_ok_then_disconnect(int timeout_ms) {
  std::string got = receive(timeout_ms);
  // An "OK" that came alone means the disconnect is still to be read; otherwise both may already
  // be joined in `got`.
  if (got == "OK") got = receive(timeout_ms);
  if (got == "OKVQ_R_DISCONNECT" || got == "VQ_R_DISCONNECT") return true;
  failures.push_back("expected \"OK\" and \"VQ_R_DISCONNECT\", got \"" + got.substr(0, 80) + "\"");
  return false;
}

bool editor_peer::wait_closed(int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) continue;
    char buffer[8192];
    // Pending data is read and dropped; end of stream and a receive error both count as closed.
    if (::recv(fd_, buffer, sizeof buffer, 0) <= 0) return true;
  }
  return false;
}

void editor_peer::close() {
  if (fd_ >= 0) ::close(fd_);
  // Resetting to -1 makes a second close harmless, so a script may close the peer before start()
  // does.
  fd_ = -1;
}

scripted_editor::~scripted_editor() {
  join();
  // Destroying a thread that is still joinable would call std::terminate.
  if (thread_.joinable()) thread_.detach();
  if (listen_fd_ >= 0) ::close(listen_fd_);
}

bool scripted_editor::listen(int port) {
  listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listen_fd_ < 0) return false;
  const int on = 1;
  ::setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(listen_fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listen_fd_, 5) != 0) return false;
  port_ = port;
  return true;
}

void scripted_editor::start(script s) {
  thread_ = std::thread([this, s = std::move(s)] {
    pollfd p{listen_fd_, POLLIN, 0};
    if (::poll(&p, 1, k_peer_hang_guard_ms) > 0) {
      const int fd = ::accept(listen_fd_, nullptr, nullptr);
      editor_peer peer(fd);
      if (fd >= 0) s(peer);
      peer.close();
      std::lock_guard lock(m_);
      failures_.insert(failures_.end(), peer.failures.begin(), peer.failures.end());
    } else {
      std::lock_guard lock(m_);
      failures_.push_back("the plug-in did not connect");
    }
    // Set last, so that a join which sees it finds the failures already merged.
    done_ = true;
  });
}

// std::thread::join has no time limit, so the flag is polled first. Also true when no thread was
// started or it was already joined.
bool scripted_editor::join(int timeout_ms) {
  if (!thread_.joinable()) return true;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!done_ && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (!done_) return false;
  thread_.join();
  return true;
}

std::vector<std::string> scripted_editor::failures() {
  std::lock_guard lock(m_);
  return failures_;
}

std::string answer_handshake(editor_peer& p, std::string_view query, std::string_view answer) {
  if (!p.expect(query) || !p.send(answer) || !p.expect("VQ_I_DOCNAME") || !p.send("OK")) return "";
  const std::string name = p.receive();
  p.send("OK");
  return name;
}

bool announce_eps_result(editor_peer& p, std::size_t length, bool close) {
  // Waiting for each "OK" before the next send keeps the messages from running together in one
  // read.
  if (!p.send(close ? "VQ_R_SAVE_AND_CLOSE" : "VQ_R_SAVE") || !p.expect("OK")) return false;
  if (!p.send("VQ_R_EPS") || !p.expect("OK")) return false;
  return p.send(std::to_string(length)) && p.expect("OK");
}

bool send_eps_result(editor_peer& p, const std::string& eps, bool close, int chunks) {
  if (!announce_eps_result(p, eps.size(), close)) return false;
  // Adding 1 keeps the sends within `chunks`, which must not be zero: 10 bytes in 3 chunks gives
  // pieces of 4, 4 and 2.
  const std::size_t piece = eps.size() / static_cast<std::size_t>(chunks) + 1;
  for (std::size_t at = 0; at < eps.size(); at += piece) {
    p.send(std::string_view(eps).substr(at, piece));
    if (chunks > 1) std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
  return true;
}

int port_of_parameters(const std::string& parameters) {
  constexpr std::string_view prefix = "-Indesign:";
  if (parameters.rfind(prefix, 0) != 0) return 0;
  return std::atoi(parameters.c_str() + prefix.size());
}

}  // namespace vq::test
