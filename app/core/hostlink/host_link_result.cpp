#include "app/core/hostlink/host_link_result.h"

#include <algorithm>

namespace hl = host_link;

host_link_result::host_link_result(host_link_connection& connection, bool save, bool close, std::string eps,
                                   const exchange_limits& limits)
    : c_(connection), limits_(limits), start_(clock::now()), last_(start_), close_(close), eps_(std::move(eps)) {
  if (!save && !close) {
    // Nothing to say: the plug-in keeps waiting for a result.
    delivered_ = true;
    return;
  }
  if (save && eps_.empty()) return;  // no equation to send: nothing is said
  delivered_ = !save;
  if (!save) eps_.clear();
  put(save ? (close ? hl::save_and_close : hl::save) : hl::close, save ? step::notice_ok : step::tail);
}

host_link_result::clock::time_point host_link_result::deadline() const {
  return std::min(last_ + limits_.wait, start_ + limits_.total_time);
}

void host_link_result::pause_clock(clock::duration paused) {
  start_ += paused;
  last_ += paused;
}

void host_link_result::put(std::string_view message, step then, bool is_eps) {
  outgoing_.assign(message);
  eps_going_ = is_eps;
  sent_ = 0;
  after_sent_ = then;
  step_ = step::sending;
  flush();
}

void host_link_result::flush() {
  while (running() && sent_ < outgoing_.size()) {
    const std::int64_t n = c_.send_some(std::string_view(outgoing_).substr(sent_));
    if (n < 0) return finish();
    if (n == 0) return;  // the connection is full: on_writable goes on
    sent_ += static_cast<std::size_t>(n);
    last_ = clock::now();
  }
  if (running()) sent_whole();
}

void host_link_result::sent_whole() {
  if (eps_going_) delivered_ = true;
  eps_going_ = false;
  outgoing_.clear();
  sent_ = 0;
  step_ = after_sent_;
  if (step_ == step::done) finish();
}

void host_link_result::on_writable() {
  if (wants_to_write()) flush();
}

void host_link_result::on_readable() {
  if (!running()) return;
  std::string message;
  // A message while ours is still going out answers nothing: the peer broke the lockstep.
  if (wants_to_write() || !c_.receive(message)) return finish();
  last_ = clock::now();
  take(message);
}

void host_link_result::on_timeout() {
  if (running()) finish();
}

void host_link_result::take(const std::string& message) {
  switch (step_) {
    case step::notice_ok:
      if (message != hl::ok) return finish();
      return put(hl::eps, step::eps_token_ok);
    case step::eps_token_ok:
      if (message != hl::ok) return finish();
      return put(std::to_string(eps_.size()), step::length_ok);
    case step::length_ok:
      if (message != hl::ok) return finish();
      return put(eps_, close_ ? step::tail : step::done, true);
    case step::tail:
      // The plug-in acknowledges the EPS and then disconnects; both may come in one read.
      if (message == hl::ok && !tail_ok_seen_) {
        tail_ok_seen_ = true;
        return;
      }
      return finish();
    case step::sending:
    case step::done: return finish();
  }
}

void host_link_result::finish() {
  step_ = step::done;
  outgoing_.clear();
  if (close_) c_.close();
}

void run_host_link_result(host_link_connection& c, host_link_result& result, std::chrono::milliseconds total) {
  // A peer that answers or drains the EPS slowly, each step within the wait, may
  // not keep the caller for long either.
  const host_link_deadline deadline(c, total);
  while (result.running()) {
    if (result.wants_to_write()) {
      if (c.wait_writable()) {
        result.on_writable();
      } else {
        result.on_timeout();
      }
    } else if (c.wait_readable()) {
      result.on_readable();
    } else {
      result.on_timeout();
    }
  }
}

bool send_host_link_result(host_link_connection& c, bool save, bool close,
                           const std::function<bool(std::string&)>& write_eps, const exchange_limits& limits) {
  std::string eps;
  if (save && !(write_eps && write_eps(eps) && !eps.empty())) {
    // No EPS to send: nothing is said, and the job still waits for its result.
    return false;
  }
  host_link_result result(c, save, close, std::move(eps), limits);
  run_host_link_result(c, result, limits.total_time);
  return result.delivered();
}
