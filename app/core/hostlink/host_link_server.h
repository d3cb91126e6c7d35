#pragma once
// The listening socket of one host-mode document window, on the port the
// plug-in chose, bound to the loopback interface only.
#include <cstdint>
#include <string>

#include "app/core/hostlink/host_link_connection.h"

class host_link_server {
 public:
  host_link_server() = default;
  ~host_link_server() { stop(); }
  host_link_server(const host_link_server&) = delete;
  host_link_server& operator=(const host_link_server&) = delete;

  // Listens with a backlog of 5; false with the system's error number when the port
  // cannot be bound. Port 0 takes any free port.
  bool start(std::int32_t port, int* error = nullptr);
  void stop();
  bool is_listening() const { return fd_ >= 0; }
  // For the window's event loop: readable when a connection waits.
  int fd() const { return fd_; }
  std::int32_t port() const { return port_; }
  // The waiting connection, or a closed one when none waits.
  host_link_connection accept(std::int32_t wait_ms = host_link::k_wait_ms);

 private:
  int fd_ = -1;
  std::int32_t port_ = 0;
};
