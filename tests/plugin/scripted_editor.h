#pragma once
// A stand-in for the editor's side of the host link: listens on the port the
// plug-in picked, accepts one connection and plays a script against it on a
// thread of its own. Every wait has a limit only so that a broken script cannot
// hang the tests: a minute, far beyond what a loaded machine takes.
#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace vq::test {

constexpr int k_peer_hang_guard_ms = 60000;

class editor_peer {
 public:
  explicit editor_peer(int fd) : fd_(fd) {}
  // One receive of at most 8192 bytes; empty when nothing came in time or the
  // plug-in closed the connection.
  std::string receive(int timeout_ms = k_peer_hang_guard_ms);
  // Exactly n bytes (several receives); what came when the time ran out.
  std::string receive_exact(std::size_t n, int timeout_ms = k_peer_hang_guard_ms);
  bool send(std::string_view bytes);
  // Receives and records a failure unless the message is exactly `token`.
  bool expect(std::string_view token, int timeout_ms = k_peer_hang_guard_ms);
  // The last acknowledgement after the EPS and the disconnect: the plug-in sends
  // them back to back, so they may come in one read.
  bool expect_ok_then_disconnect(int timeout_ms = k_peer_hang_guard_ms);
  // True when the plug-in closed the connection within the time.
  bool wait_closed(int timeout_ms = k_peer_hang_guard_ms);
  void close();
  std::vector<std::string> failures;

 private:
  int fd_;
};

class scripted_editor {
 public:
  using script = std::function<void(editor_peer&)>;
  ~scripted_editor();
  // Listens on the loopback port; false when it cannot.
  bool listen(int port);
  // Accepts the plug-in's connection and runs the script on a thread.
  void start(script s);
  // Waits for the script to end; false when it did not end in time.
  bool join(int timeout_ms = 2 * k_peer_hang_guard_ms);
  std::vector<std::string> failures();
  int port() const { return port_; }

 private:
  int listen_fd_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> done_{false};
  std::mutex m_;
  std::vector<std::string> failures_;
};

// The handshake and document name as the editor answers them; the name the
// plug-in sent, or empty when the exchange failed. The identity query and its
// answer are those of the plug-in build for the current host version.
std::string answer_handshake(editor_peer& p, std::string_view query = "VQ_Q_IdCc2018",
                             std::string_view answer = "VQ2018");
// Plays "VQ_R_SAVE_AND_CLOSE" (or "VQ_R_SAVE"), "VQ_R_EPS" and the EPS's length,
// each acknowledged; false when an acknowledgement was missing.
bool announce_eps_result(editor_peer& p, std::size_t length, bool close = true);
// Plays "VQ_R_SAVE_AND_CLOSE" (or "VQ_R_SAVE") and returns the EPS in `chunks`
// sends; false when an acknowledgement was missing. The plug-in's last "OK" is
// left for expect_ok_then_disconnect (after "VQ_R_SAVE": read with expect).
bool send_eps_result(editor_peer& p, const std::string& eps, bool close = true, int chunks = 1);

// The port of a "-Indesign:%d" parameter; 0 when there is none.
int port_of_parameters(const std::string& parameters);

}  // namespace vq::test
