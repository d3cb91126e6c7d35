#pragma once
// The plug-in's side of the host link's TCP connection: plain sends and
// receives on a socket, the readiness test the job polls, and the port search.
#include <cstdint>
#include <string_view>

inline constexpr std::int32_t k_first_port = 10025;
inline constexpr std::int32_t k_port_count = 100;
inline constexpr std::int32_t k_socket_buffer = 16384;
inline constexpr std::int32_t k_receive_size = 8192;

class host_link_socket {
 public:
  host_link_socket() = default;
  ~host_link_socket() { close(); }
  host_link_socket(const host_link_socket&) = delete;
  host_link_socket& operator=(const host_link_socket&) = delete;

  bool is_open() const { return fd_ >= 0; }
  // A new IPv4 TCP socket with 16 KB send and receive buffers; false when none.
  bool create();
  bool connect_loopback(std::int32_t port);
  // Takes an open, connected socket (tests and fuzz targets play the editor on the
  // other end of a pair).
  void adopt(int fd) {
    close();
    fd_ = fd;
  }
  void close();
  // After this the socket never blocks.
  void set_non_blocking();

  enum class readiness { ready, not_yet, failed };
  // Data to read, or the peer closed (the receive then reports it).
  readiness poll_readable();
  readiness poll_writable();
  // Sends what it can now: the byte count, 0 when the socket is full, -1 on failure.
  std::int32_t send_some(std::string_view bytes);
  // At most `size` bytes: the count, 0 when the peer closed, -1 on failure or when
  // nothing is ready on a non-blocking socket (`would_block` tells).
  std::int32_t receive(char* out, std::int32_t size, bool* would_block = nullptr);

 private:
  int fd_ = -1;
};

// Whether a TCP port on the loopback interface can be bound now.
enum class port_probe { free, taken, no_socket };
port_probe probe_port(std::int32_t port);
