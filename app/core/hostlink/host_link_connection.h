#pragma once
// One connection of the host link on the editor's side: whole-message sends,
// waits of at most 5 seconds, and receives of at most 8192 bytes. The I/O calls are
// virtual so that tests and fuzz targets can play the peer without a socket.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/hostlink/host_link_tokens.h"

class host_link_connection {
 public:
  explicit host_link_connection(int fd = -1, std::int32_t wait_ms = host_link::k_wait_ms);
  virtual ~host_link_connection() { host_link_connection::close(); }
  host_link_connection(host_link_connection&& o) noexcept;
  host_link_connection& operator=(host_link_connection&& o) noexcept;
  host_link_connection(const host_link_connection&) = delete;
  host_link_connection& operator=(const host_link_connection&) = delete;

  virtual bool is_open() const { return fd_ >= 0; }
  // For the window's event loop: readable when a message (or the peer's close) waits.
  int fd() const { return fd_; }
  virtual void close();
  // Sends all the bytes; false on failure.
  virtual bool send(std::string_view bytes);
  // Sends what the connection takes now without waiting: the bytes taken (0 when
  // it is full), -1 on failure.
  virtual std::int64_t send_some(std::string_view bytes);
  // True when a message can be read within the wait (or the peer closed).
  virtual bool wait_readable();
  // True when the connection takes bytes again within the wait.
  virtual bool wait_writable();
  // No wait (nor send) goes past this point in time until it is cleared.
  void set_deadline(std::chrono::steady_clock::time_point when) { deadline_ = when; }
  void clear_deadline() { deadline_.reset(); }
  // One receive of at most `limit` (8192) bytes into `out`; false when nothing
  // could be read or the peer closed.
  virtual bool receive(std::string& out, std::int32_t limit = host_link::k_receive_size);
  // Wait and receive in one.
  bool next(std::string& out, std::int32_t limit = host_link::k_receive_size) {
    return wait_readable() && receive(out, limit);
  }

 private:
  // The end of the next wait: the usual wait, cut at the deadline.
  std::chrono::steady_clock::time_point wait_end() const;
  bool wait_for(short events);

  int fd_;
  std::int32_t wait_ms_;
  std::optional<std::chrono::steady_clock::time_point> deadline_;
};

// Sets a connection's deadline for a run of waits and lifts it afterwards.
class host_link_deadline {
 public:
  host_link_deadline(host_link_connection& c, std::chrono::milliseconds total) : c_(c) {
    c_.set_deadline(std::chrono::steady_clock::now() + total);
  }
  ~host_link_deadline() { c_.clear_deadline(); }
  host_link_deadline(const host_link_deadline&) = delete;
  host_link_deadline& operator=(const host_link_deadline&) = delete;

 private:
  host_link_connection& c_;
};
