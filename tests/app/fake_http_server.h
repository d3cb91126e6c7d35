#pragma once
// A one-shot HTTP server on 127.0.0.1 for the update check: it accepts one
// connection, reads the request up to the empty line, then sends a scripted
// answer and closes, or (stall) keeps the connection open without answering
// until it is destroyed.
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace vq::test {

class fake_http_server {
 public:
  explicit fake_http_server(std::string answer, bool stall = false);
  ~fake_http_server();
  std::uint16_t port() const { return port_; }
  // The request as received (after the connection closed or stalled).
  std::string request();

 private:
  void serve();

  std::string answer_;
  bool stall_;
  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::string request_;
  std::thread thread_;
};

}  // namespace vq::test
