#pragma once
// The plug-in's side of a host link connection played from a list of arrivals,
// without a socket: each arrival is what one send of the peer delivers, and a
// receive takes at most its limit of the current arrival (the rest stays for
// the next receive, as on TCP). An empty arrival is a wait that runs out; after
// the last one the peer has closed. What the editor sends is recorded.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/core/hostlink/host_link_connection.h"

namespace vq::test {

class scripted_host_link_connection : public host_link_connection {
 public:
  explicit scripted_host_link_connection(std::vector<std::string> arrivals) : arrivals_(std::move(arrivals)) {}

  bool is_open() const override { return open_; }
  void close() override { open_ = false; }
  bool send(std::string_view bytes) override {
    if (!open_) return false;
    sent.emplace_back(bytes);
    return true;
  }
  // The peer takes every message whole.
  std::int64_t send_some(std::string_view bytes) override {
    if (!send(bytes)) return -1;
    return static_cast<std::int64_t>(bytes.size());
  }
  bool wait_writable() override { return open_; }
  bool wait_readable() override {
    if (!open_) return false;
    ++waits;
    if (next_ < arrivals_.size() && arrivals_[next_].empty()) {
      ++next_;
      return false;
    }
    return true;
  }
  bool receive(std::string& out, std::int32_t limit) override {
    out.clear();
    if (!open_ || limit <= 0 || next_ >= arrivals_.size() || arrivals_[next_].empty()) return false;
    std::string& arrival = arrivals_[next_];
    const std::size_t n = std::min(static_cast<std::size_t>(limit), arrival.size() - taken_);
    out.assign(arrival, taken_, n);
    taken_ += n;
    if (taken_ == arrival.size()) {
      ++next_;
      taken_ = 0;
    }
    received.push_back(out);
    return true;
  }
  // Whether every arrival was read (or waited out).
  bool drained() const { return next_ >= arrivals_.size(); }

  std::vector<std::string> sent, received;
  int waits = 0;

 private:
  std::vector<std::string> arrivals_;
  std::size_t next_ = 0, taken_ = 0;
  bool open_ = true;
};

}  // namespace vq::test
