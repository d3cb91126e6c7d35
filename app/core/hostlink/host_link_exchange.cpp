/*
 * Runs the editor's half of the link as a state machine: on_readable does one receive, and take
 * lets the current step decide what the message means. Where a step has a reply, it moves on only
 * once that reply was sent. Swatches, the style set path and payload pieces collect in members
 * until finish opens the document for editing or restyles it. A wrong message, a failed send or a
 * timeout ends in fail, after which further events do nothing. run_host_link_exchange drives the
 * same object by blocking waits.
 */
#include "app/core/hostlink/host_link_exchange.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/core/document/CVelmorantDoc.h"
#include "core/armour/armoured_text.h"
#include "core/base/input_refusal.h"
#include "core/services/user_data_folders.h"
#include "editor/ceqn_editor.h"
#include "export/eps/eps_writer.h"
#include "platform/codepage.h"

namespace hl = host_link;

namespace {

// A colour record is read whole although only its first 24 bytes, three doubles, are used; bytes
// left unread would be taken for the next message.
constexpr std::size_t k_swatch_bytes = 56;

// The payload length as "%d" reads it; 0 for text that is not a number.
std::int64_t parse_length(std::string_view text) {
  // from_chars skips no white space itself, so it is done here.
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
  std::int64_t n = 0;
  const auto r = std::from_chars(text.data() + i, text.data() + text.size(), n);
  // Text after the digits is ignored, and a number too large for 64 bits gives 0, which the caller
  // refuses as below the minimum.
  return r.ec == std::errc() ? n : 0;
}

// Cuts `s` to at most n bytes without splitting a UTF-8 character: the window shows
// titles and swatch names as UTF-8, and a split one shows as nothing.
void cut_utf8(std::string& s, std::size_t n) { s.resize(vq::platform::utf8_prefix(s, n).size()); }

// Reads the eight bytes at `at` as a little-endian double, whatever the byte order of this
// machine. The caller must have gathered at least at + 8 bytes.
std::uint16_t component(const std::string& bytes, std::size_t at) {
  std::uint64_t bits = 0;
  for (int k = 0; k < 8; ++k) bits |= std::uint64_t(static_cast<unsigned char>(bytes[at + k])) << (8 * k);
  // The range tests come before the cast, which is undefined for values that do not fit; NaN fails
  // v > 0 and gives 0. 65534.9 becomes 65534.
  const double v = std::bit_cast<double>(bits);
  // Truncated toward zero; whatever lies outside 0..65535 is held at its end.
  if (!(v > 0)) return 0;
  return v >= 65535.0 ? 65535 : static_cast<std::uint16_t>(v);
}

void apply_style_set(host_link_document& doc, const std::string& path) {
  ceqn_editor& ed = doc.editor();
  bool applied = false;
  // The two reserved names are compared first, since both would also pass as plain relative file
  // names.
  if (path == hl::default_style_set) {
    applied = apply_style_set_file(ed, (get_style_sets_folder() / hl::default_settings_file).string());
  } else if (path == hl::factory_style_set) {
    ed.load_defaults();
    applied = true;
  } else if (const std::string file = host_style_set_path(path); !file.empty()) {
    applied = apply_style_set_file(ed, file);
  }
  // A restyled equation goes back to the host as changed.
  if (applied) ed.modified = 1;
  // Runs even when no style set was applied.
  doc.refresh();
}

}  // namespace

std::string host_style_set_path(const std::string& name) {
  if (name.empty()) return {};
  const std::filesystem::path relative(name);
  if (relative.is_absolute()) return {};
  for (const auto& part : relative) {
    // Only a whole path component counts: "a/../b" is refused, while "my..set" is an ordinary
    // name.
    if (part == "..") return {};
  }
  return (get_style_sets_folder() / relative).string();
}

host_link_exchange::host_link_exchange(host_link_connection& connection, host_link_document& doc,
                                       const exchange_limits& limits)
    : c_(connection), doc_(doc), limits_(limits), start_(clock::now()), last_(start_) {}

// With the default limits, a message at 27 s would allow waiting until 32 s, but the total ends it
// at 30 s.
host_link_exchange::clock::time_point host_link_exchange::deadline() const {
  return std::min(last_ + limits_.wait, start_ + limits_.total_time);
}

// Both starting points move together, so the wait for one message and the total time are extended
// by the same amount.
void host_link_exchange::pause_clock(clock::duration paused) {
  start_ += paused;
  last_ += paused;
}

// The stream keeps no message borders, so a block of known size is never read past its end. A
// payload of 10000 bytes allows 8192 at first and, if those all came, 1808 next.
std::int32_t host_link_exchange::receive_limit() const {
  std::size_t rest = hl::k_receive_size;
  if (step_ == step::swatch_colour) rest = k_swatch_bytes - gathered_.size();
  if (step_ == step::payload) rest = payload_length_ - gathered_.size();
  return static_cast<std::int32_t>(std::min<std::size_t>(rest, hl::k_receive_size));
}

void host_link_exchange::on_readable() {
  if (!running()) return;
  std::string message;
  if (!c_.receive(message, receive_limit())) return fail();
  // A fragment of a colour or payload also renews the wait; only the total time bounds a peer that
  // sends in small pieces.
  last_ = clock::now();
  take(message);
}

void host_link_exchange::on_timeout() {
  if (running()) fail();
}

// On false the error path has already run, so callers just leave the step as it is.
bool host_link_exchange::send(std::string_view bytes) {
  if (c_.send(bytes)) return true;
  fail();
  return false;
}

void host_link_exchange::take(const std::string& message) {
  switch (step_) {
    case step::identity: {
      const std::string_view answer = hl::identity_answer(message);
      if (answer.empty()) return fail();
      if (send(answer)) step_ = step::after_identity;
      return;
    }
    case step::after_identity:
      // The question about editing is optional: a peer that skips it is already sending the
      // document name token.
      if (message != hl::supports_edit) return take_docname_token(message);
      if (send(hl::yes)) step_ = step::docname_token;
      return;
    case step::docname_token: return take_docname_token(message);
    case step::docname: {
      // The second use of "a" gives "From InDesign: a-2".
      std::string title =
          std::string(hl::title_prefix) + message + "-" + std::to_string(doc_.count_host_title(message));
      cut_utf8(title, hl::k_max_title);
      doc_.set_title(title);
      if (send(hl::ok)) step_ = step::options;
      return;
    }
    case step::options: return take_options(message);
    case step::swatch_name:
      swatch_name_ = message;
      cut_utf8(swatch_name_, hl::k_max_swatch_name);
      // The buffer is shared by colours and the payload, so each block starts by emptying it.
      gathered_.clear();
      if (send(hl::ok)) step_ = step::swatch_colour;
      return;
    case step::swatch_colour:
      gathered_ += message;
      if (gathered_.size() < k_swatch_bytes) return;
      swatches_.push_back({swatch_name_, component(gathered_, 0), component(gathered_, 8), component(gathered_, 16)});
      if (send(hl::ok)) step_ = step::options;
      return;
    case step::style_set_path: return take_style_set_path(message);
    case step::request: return take_request(message);
    case step::payload_length: {
      const std::int64_t length = parse_length(message);
      // Checked before the cast to an unsigned size, which would turn a negative length into a
      // huge one.
      if (length < hl::k_min_payload || length > hl::k_max_payload) return fail();
      payload_length_ = static_cast<std::size_t>(length);
      gathered_.clear();
      if (send(hl::ok)) step_ = step::payload;
      return;
    }
    case step::payload:
      gathered_ += message;
      if (gathered_.size() >= payload_length_) take_payload();
      return;
  }
}

void host_link_exchange::take_docname_token(const std::string& message) {
  if (message != hl::docname) return fail();
  if (send(hl::ok)) step_ = step::docname;
}

void host_link_exchange::take_options(const std::string& message) {
  // Swatches may repeat, as each returns to this step. The count is checked before the OK, so with
  // the default limit the 4097th fails before its name is read.
  if (message == hl::swatch) {
    if (swatches_.size() >= limits_.max_swatches) return fail();
    if (send(hl::ok)) step_ = step::swatch_name;
    return;
  }
  if (message == hl::use_style_set || message == hl::force_use_style_set) {
    if (send(hl::ok)) step_ = step::style_set_path;
    return;
  }
  take_request(message);
}

void host_link_exchange::take_style_set_path(std::string path) {
  // The plug-in sends the request right after the path: one read may hold both.
  const bool joined = path.size() >= hl::apply_style_set.size() &&
                      path.compare(path.size() - hl::apply_style_set.size(), std::string::npos,
                                   hl::apply_style_set) == 0;
  // "a.vqdVQ_R_APPLY_STYLESET" leaves "a.vqd". The token goes before the cut to 255 bytes, which
  // could otherwise keep part of it as path.
  if (joined) path.resize(path.size() - hl::apply_style_set.size());
  style_set_ = path.substr(0, hl::k_max_style_set_path);
  if (joined) return take_request(std::string(hl::apply_style_set));
  // No OK is sent for a path that came alone; the next reply answers the request.
  step_ = step::request;
}

// The stored style set is used only when the request is to apply one; a new equation or an edit
// leaves it unused. A new equation ends the exchange without a reply.
void host_link_exchange::take_request(const std::string& message) {
  if (message == hl::new_equation) {
    apply_ = false;
    return finish();
  }
  if (message != hl::edit_equation && message != hl::apply_style_set) return fail();
  apply_ = message == hl::apply_style_set;
  if (send(hl::ok)) step_ = step::payload_length;
}

void host_link_exchange::take_payload() {
  gathered_.resize(payload_length_);
  std::string native;
  // Drops a refusal left by earlier input, so that the reason fetched below belongs to this
  // payload.
  take_input_refusal();
  // A payload that holds no equation is no edit: an empty window sent back by Update
  // would replace the host's equation.
  if (!unarmour_native_text(gathered_, native) || !doc_.load_native_text(native)) {
    refusal_ = input_refusal_message(take_input_refusal());
    return fail();
  }
  finish();
}

// The style set must be applied before host_update: it marks the equation as modified, and the
// update then closes the window with that change.
void host_link_exchange::finish() {
  outcome_ = exchange_outcome::editing;
  if (!swatches_.empty()) doc_.set_host_swatches(swatches_);
  if (apply_) {
    apply_style_set(doc_, style_set_);
    doc_.host_update();
  }
}

void host_link_exchange::fail() {
  if (!running()) return;
  // Set before the calls below, so a further event or a second failure finds the exchange ended
  // and shows no second message.
  outcome_ = exchange_outcome::failed;
  c_.close();
  std::string text(hl::not_understood);
  if (!refusal_.empty()) text += "\n\n" + refusal_;
  doc_.show_message(text);
  doc_.close_window();
}

exchange_outcome run_host_link_exchange(host_link_connection& c, host_link_document& doc,
                                        const exchange_limits& limits) {
  host_link_exchange exchange(c, doc, limits);
  // The connection's own waits, cut at the exchange's total time.
  const host_link_deadline deadline(c, limits.total_time);
  while (exchange.running()) {
    if (c.wait_readable()) {
      exchange.on_readable();
    } else {
      // This ends the exchange as failed, and so the loop too.
      exchange.on_timeout();
    }
  }
  return exchange.outcome();
}

exchange_limits exchange_limits_from_environment(const char* wait_ms) {
  exchange_limits limits;
  constexpr std::int64_t k_longest_wait_ms = 3600000;
  const std::string_view text = wait_ms != nullptr ? std::string_view(wait_ms) : std::string_view();
  std::int64_t ms = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ms);
  // The whole text must be the number: "5000" is taken, "5000ms" is not. A null pointer counts as
  // empty text.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || ms < 1 || ms > k_longest_wait_ms)
    return limits;
  limits.wait = std::chrono::milliseconds(ms);
  // The total only grows: a wait of 20000 ms raises it to 120000, while 1000 ms leaves the default
  // 30000.
  limits.total_time = std::max(limits.total_time, 6 * limits.wait);
  return limits;
}

exchange_limits exchange_limits_from_environment() {
  return exchange_limits_from_environment(std::getenv("VQ_HOST_LINK_WAIT_MS"));
}

// The user is asked only when there is a change and no_prompt is off; without an `ask` function
// the answer is no.
bool host_link_keeps_change(bool modified, bool no_prompt, const std::function<bool()>& ask) {
  return modified && (no_prompt || (ask && ask()));
}

bool write_host_link_eps(ceqn_editor& editor, std::string& out) {
  eps_options options = eps_options::from_user_settings();
  // Overrides the colour mode from the user's settings; the other options stay as the user set
  // them.
  options.color_mode = 2;
  return write_eps(&editor, out, nullptr, options);
}
