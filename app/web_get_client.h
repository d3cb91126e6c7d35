#pragma once
// A small HTTP/1.0-style client for the update check: one GET of an absolute
// address, the answer read until the server closes the connection. Every wait
// (name lookup aside) is bounded by the deadline given at connection.
#include <chrono>
#include <cstdint>
#include <string>

class web_get_client {
 public:
  web_get_client(std::string host, std::uint16_t port);
  ~web_get_client();
  web_get_client(const web_get_client&) = delete;
  web_get_client& operator=(const web_get_client&) = delete;

  // Resolves the host and connects; false on any failure or when the time runs out.
  bool connect(std::chrono::milliseconds timeout);
  // Sends "GET http://<host><path>\r\n\r\n" and appends everything received to `out`
  // until the server closes (true). False on a send or receive failure, when the
  // deadline passes, or when the answer grows beyond `max_bytes`.
  bool get(const std::string& path, std::string& out, std::size_t max_bytes = 1 << 20);
  // Shuts the connection down in both directions; always true.
  bool close();

 private:
  bool wait_for(short events);

  std::string host_;
  std::uint16_t port_;
  int socket_ = -1;
  std::chrono::steady_clock::time_point deadline_{};
};
