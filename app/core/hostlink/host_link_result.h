#pragma once
// The result a closing host window sends back on its connection: a close
// notice, or a save notice and the equation as EPS, each step answered by the
// plug-in before the next goes, and then the plug-in's disconnect.
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "app/core/hostlink/host_link_connection.h"
#include "app/core/hostlink/host_link_exchange.h"

// The result, a step at a time: each message that arrives, and each time the
// connection takes more of the EPS, moves it on; it never waits itself. The
// window calls on_readable and on_writable when the connection is ready, and
// on_timeout once the deadline has passed; all return at once. The EPS is
// written before anything is sent: what goes back is the equation as it stood
// when the user closed the window.
class host_link_result {
 public:
  using clock = std::chrono::steady_clock;

  // `eps` is ignored without `save`; saving without an EPS sends nothing.
  host_link_result(host_link_connection& connection, bool save, bool close, std::string eps,
                   const exchange_limits& limits = {});
  host_link_result(const host_link_result&) = delete;
  host_link_result& operator=(const host_link_result&) = delete;

  bool running() const { return step_ != step::done; }
  // The EPS went out whole (true at once when there is none to send).
  bool delivered() const { return delivered_; }
  // Bytes wait for room on the connection.
  bool wants_to_write() const { return running() && sent_ < outgoing_.size(); }
  void on_readable();
  void on_writable();
  // Nothing came in time: the result ends (the EPS delivered or not).
  void on_timeout();
  clock::time_point deadline() const;
  // Time the window spent without looking at the connection does not count against the peer.
  void pause_clock(clock::duration paused);

 private:
  // `sending`: a message is going out; the others wait for the peer's answer to the last one.
  enum class step { sending, notice_ok, eps_token_ok, length_ok, tail, done };

  void take(const std::string& message);
  // Puts a message out; the step waits for its answer once it is gone.
  void put(std::string_view message, step then, bool is_eps = false);
  void flush();
  void sent_whole();
  void finish();

  host_link_connection& c_;
  exchange_limits limits_;
  clock::time_point start_, last_;
  step step_ = step::done;
  step after_sent_ = step::done;
  bool close_ = false;
  bool delivered_ = false;
  bool tail_ok_seen_ = false;
  bool eps_going_ = false;
  std::string eps_, outgoing_;
  std::size_t sent_ = 0;
};

// Runs a result to its end, waiting on the connection between steps, within
// `total` in all.
void run_host_link_result(host_link_connection& connection, host_link_result& result,
                          std::chrono::milliseconds total = exchange_limits{}.total_time);

// Sends a result whole, waiting on the connection between steps (tests, fuzz
// targets and a forced quit; a window drives the result from its event loop).
// Returns whether the EPS reached the plug-in.
bool send_host_link_result(host_link_connection& connection, bool save, bool close,
                           const std::function<bool(std::string&)>& write_eps, const exchange_limits& limits = {});
