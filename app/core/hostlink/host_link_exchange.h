#pragma once
// The editor's side of the host link: the request exchange that follows a
// connection (identity, document name, swatches, style set, then a new equation,
// an edit or a style set to apply), and the result it sends when the window
// closes (a close notice, or a save notice and the equation as EPS).
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/hostlink/host_link_connection.h"
#include "app/core/hostlink/host_link_document.h"

enum class exchange_outcome {
  running,  // the exchange waits for the plug-in's next message
  editing,  // the document is open for the user (or was restyled and sent back)
  failed,   // the request was not understood: the connection is closed, the window closes
};

// Bounds of one exchange: it runs on the window's event loop, so a stalled or hostile
// local peer may neither keep it nor make it keep swatches without end.
struct exchange_limits {
  std::size_t max_swatches = 4096;
  std::chrono::milliseconds total_time{30000};
  // The longest wait for one message.
  std::chrono::milliseconds wait{host_link::k_wait_ms};
};

// The limits of this process's links: the defaults, or on a machine too busy for
// a peer to answer within seconds the wait that "VQ_HOST_LINK_WAIT_MS" sets
// (1 ms to an hour; the whole exchange may then take six such waits). A value
// that is no such number leaves the defaults.
exchange_limits exchange_limits_from_environment(const char* wait_ms);
exchange_limits exchange_limits_from_environment();

// The request exchange of one connection, a step at a time: each message that
// arrives moves it on, and it never waits itself. The window calls on_readable
// when the connection has something to read and on_timeout once the deadline has
// passed without a message; both return at once. A failure takes the error path
// (the connection closed, the message, the window closing); a request understood
// leaves the document editing.
class host_link_exchange {
 public:
  using clock = std::chrono::steady_clock;

  host_link_exchange(host_link_connection& connection, host_link_document& doc, const exchange_limits& limits = {});
  host_link_exchange(const host_link_exchange&) = delete;
  host_link_exchange& operator=(const host_link_exchange&) = delete;

  exchange_outcome outcome() const { return outcome_; }
  bool running() const { return outcome_ == exchange_outcome::running; }
  // One receive, and the exchange goes on as far as what came takes it.
  void on_readable();
  // Nothing came in time: the error path.
  void on_timeout();
  // When on_timeout is due: the end of the wait for the next message, or of the
  // exchange's total time, whichever comes first.
  clock::time_point deadline() const;
  // Time the window spent without looking at the connection (a modal box was up)
  // does not count against the peer.
  void pause_clock(clock::duration paused);

 private:
  enum class step {
    identity, after_identity, docname_token, docname, options, swatch_name, swatch_colour, style_set_path,
    request, payload_length, payload,
  };

  // The most the next receive may take: the rest of a swatch's colour or of the
  // payload, else one message.
  std::int32_t receive_limit() const;
  void take(const std::string& message);
  void take_docname_token(const std::string& message);
  void take_options(const std::string& message);
  void take_style_set_path(std::string path);
  void take_request(const std::string& message);
  void take_payload();
  bool send(std::string_view bytes);
  void finish();
  void fail();

  host_link_connection& c_;
  host_link_document& doc_;
  exchange_limits limits_;
  clock::time_point start_, last_;
  exchange_outcome outcome_ = exchange_outcome::running;
  step step_ = step::identity;
  std::vector<host_swatch> swatches_;
  std::string swatch_name_, gathered_, style_set_;
  std::size_t payload_length_ = 0;
  bool apply_ = false;
  std::string refusal_;  // why the payload was refused, when a limit says so
};

// Runs an exchange to its end, waiting on the connection between messages (tests,
// fuzz targets and tools; the window drives the exchange from its event loop).
exchange_outcome run_host_link_exchange(host_link_connection& connection, host_link_document& doc,
                                        const exchange_limits& limits = {});

// Whether a closing window sends its equation: changed, and kept without asking
// (the Update command) or by the user's Yes.
bool host_link_keeps_change(bool modified, bool no_prompt, const std::function<bool()>& ask);

// The equation as the EPS the plug-in places: process colours.
bool write_host_link_eps(ceqn_editor& editor, std::string& out);
// The path of a style set the plug-in names, inside the style-set folder; empty when
// the name is empty or leaves the folder.
std::string host_style_set_path(const std::string& name);
