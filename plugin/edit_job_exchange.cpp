// The request and result steps of an edit job.
#include <algorithm>
#include <bit>
#include <cstdio>
#include <memory>
#include <string>

#include "plugin/EditEquationThread.h"
#include "plugin/edit_job_codes.h"
#include "plugin/eps_header.h"
#include "plugin/equation_placing.h"
#include "plugin/host/IHostServices.h"
#include "plugin/host/IPMStream.h"
#include "plugin/host_link_tokens.h"
#include "plugin/job_starters.h"
#include "plugin/page_items.h"
#include "plugin/plugin_globals.h"
#include "plugin/plugin_session.h"
#include "plugin/stream_bytes.h"

namespace {

constexpr std::int64_t k_max_picture_bytes = 256000;
constexpr std::int64_t k_max_eps_bytes = 16 * 1024 * 1024;
constexpr std::size_t k_max_style_set_bytes = 255;

std::string decimal(std::int64_t n) { return std::to_string(n); }

// Writes the eight bytes lowest first by shifting, so the wire order does not depend on the
// machine: 1.0 has the bits 0x3FF0000000000000 and goes out as six zero bytes, then F0, then 3F.
void put_double_le(double v, std::string& out) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  for (int i = 0; i < 8; ++i) out += static_cast<char>((bits >> (8 * i)) & 0xFF);
}

double get_double_le(const unsigned char* p) {
  std::uint64_t bits = 0;
  // Each byte is widened to 64 bits before the shift, because shifting a plain int by 32 or more
  // is undefined.
  for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(p[i]) << (8 * i);
  return std::bit_cast<double>(bits);
}

}  // namespace

// One round trip: send, wait, read. The reply's content is not compared with anything here. With
// check_receive false a failed read still gives ok, but a failed send or wait ends the exchange
// either way.
std::int32_t EditEquationThread::exchange(std::string_view message, bool check_receive) {
  if (!send_bytes(message)) return job_code::protocol;
  if (!wait_readable(0)) return job_code::protocol;
  if (!receive_bytes() && check_receive) return job_code::protocol;
  return job_code::ok;
}

// Kind 8 hands over the graphic stream's bytes whole. For other kinds the target's EPS is read and
// only its embedded data block becomes the payload, so an EPS without an opening data line makes
// this fail.
bool EditEquationThread::read_target_payload(std::int32_t kind, std::string& payload) {
  UIDRef target;
  if (!globals().jobs.job_target(this, target) || !target.IsValid()) return false;
  std::unique_ptr<IPMStream> stream(kind == 8 ? open_graphic_stream(target) : open_eps_stream(target));
  if (!stream) return false;
  const std::int64_t length = stream_length(stream.get());
  if (length <= 0) return false;
  byte_buffer bytes;
  // A true result means the read failed, the reverse of the bool methods around it.
  if (read_stream_bytes(stream.get(), bytes)) return false;
  if (kind == 8) {
    payload.assign(bytes.view());
    return true;
  }
  return read_eps_data_block(bytes.view(), payload);
}

// Gets the payload first, so that its byte count can be announced, then speaks the opening that
// the kind calls for. Kinds 4 and 5 send the token and the length as separate exchanges; kinds 6,
// 7 and 8 join them into one message. The payload goes last, and no reply to it is read here.
std::int32_t EditEquationThread::send_payload_request() {
  const std::int32_t kind = globals().jobs.job_kind(this);
  std::string payload;
  if (kind == 7) {
    globals().jobs.job_text(this, payload);
  } else if (!read_target_payload(kind, payload)) {
    return job_code::memory;
  }
  const std::string length = decimal(static_cast<std::int64_t>(payload.size()));
  std::int32_t code = job_code::ok;
  switch (kind) {
    case 4:
      if ((code = exchange(vq_token::edit_equation, true)) != job_code::ok) return code;
      if ((code = exchange(length, true)) != job_code::ok) return code;
      // Returning here skips the run count below, which the other kinds reach after their payload.
      return send_bytes(payload) ? job_code::ok : job_code::protocol;
    case 5: {
      // The style set chosen when the job started, whatever was applied since.
      const style_set_choice choice = globals().jobs.job_style_set(this);
      const char* token = choice.force != 0 ? vq_token::force_use_style_set : vq_token::use_style_set;
      if ((code = exchange(token, true)) != job_code::ok) return code;
      if (!send_bytes(choice.name.substr(0, k_max_style_set_bytes))) return job_code::protocol;
      // Sent at once after the name: the editor tells the two apart.
      if ((code = exchange(vq_token::apply_style_set, true)) != job_code::ok) return code;
      if ((code = exchange(length, true)) != job_code::ok) return code;
      break;
    }
    case 6: {
      const std::string token = conversion_request_token(globals().conversion.target_index);
      if (token.empty()) return job_code::protocol;
      // Token and decimal length travel as one string, so a payload of 1234 bytes makes the token
      // end in "1234".
      if ((code = exchange(token + length, false)) != job_code::ok) return code;
      break;
    }
    case 7:
      if ((code = exchange(vq_token::convert_text + length, false)) != job_code::ok) return code;
      break;
    case 8:
      // Checked before anything is sent: 256000 bytes still pass, 256001 raise the alert and end
      // the job.
      if (static_cast<std::int64_t>(payload.size()) > k_max_picture_bytes) {
        alert_key("0x7D200_MAX_VQ_GRAPHIC_OBJ_MSG");
        return job_code::protocol;
      }
      if ((code = exchange(std::string(vq_token::convert_image) + length, false)) != job_code::ok) return code;
      break;
    default:
      return job_code::protocol;
  }
  if (!send_bytes(payload)) return job_code::protocol;
  update_style_set_run();
  return job_code::ok;
}

// The run is shared through globals(), so a job may touch its counters only while the ids match.
// Id 0 means the job belongs to no run, and a job left from an earlier run gets null instead of
// changing the current counts.
style_set_run* EditEquationThread::own_style_set_run() {
  style_set_run& run = globals().run;
  const std::uint32_t id = globals().jobs.job_style_set(this).run;
  return id != 0 && id == run.id ? &run : nullptr;
}

void EditEquationThread::update_style_set_run() {
  style_set_run* run = own_style_set_run();
  // A null run or a received_ value at k_receive_size or above leaves the count alone.
  if (run != nullptr && received_ < k_receive_size) ++run->requests_sent;
}

void EditEquationThread::end_in_style_set_run(std::int32_t code) {
  style_set_run* run = own_style_set_run();
  // The increment sits in the test, so each job of the run is counted once as it ends. With three
  // started, the first two leave with ended at 1 and 2, and the third goes on to the summary.
  if (run == nullptr || ++run->ended < run->started) return;
  // The last job of the run has ended: the counts are final. A run the host ended
  // (its document closed) gets no summary.
  if (run->total > 1 && code != job_code::cancelled) show_style_set_summary(*run);
  run->total = 0;
}

void EditEquationThread::show_style_set_summary(const style_set_run& run) {
  // Room enough for any 32-bit number: a blank, at most 11 characters, a line feed and the closing
  // zero make 14.
  char line[32];
  std::string text = translate("0x7D200kStrStyleSetMsg1Key");
  std::snprintf(line, sizeof line, " %d\n", run.total);
  text += line;
  text += translate("0x7D200kStrStyleSetMsg2Key");
  std::snprintf(line, sizeof line, " %u\n", run.started);
  text += line;
  text += translate("0x7D200kStrStyleSetMsg3Key");
  std::snprintf(line, sizeof line, " %u\n", run.requests_sent);
  text += line;
  text += translate("0x7D200kStrStyleSetMsg4Key");
  std::snprintf(line, sizeof line, " %u", run.closed_without_change);
  text += line;
  alert_text(text);
}

std::int32_t EditEquationThread::receive_eps(std::string& eps) {
  if (!send_bytes(vq_token::ok)) return job_code::protocol;
  std::int64_t announced = k_receive_size;
  if (length_capability_) {
    if (!wait_readable(0) || !receive_bytes()) return job_code::protocol;
    announced = 0;
    for (const char c : received()) {
      if (c < '0' || c > '9') break;
      // Only leading digits count, so "120x" gives 120 and a reply without a leading digit gives
      // 0, which is refused below. Testing the limit after every digit keeps a long digit string
      // from overflowing: 16777216 passes, 16777217 does not.
      announced = announced * 10 + (c - '0');
      if (announced > k_max_eps_bytes) return job_code::protocol;
    }
    if (announced == 0) return job_code::protocol;
    if (!send_bytes(vq_token::ok)) return job_code::protocol;
  }
  eps.clear();
  // The EPS may come in several pieces: read until the announced length is here.
  // An editor that closes the connection ends the wait; a slow one is waited for
  // as every other step of the job is.
  while (static_cast<std::int64_t>(eps.size()) < announced) {
    if (!wait_readable(0)) return job_code::protocol;
    // Asks for no more than is still missing, so bytes that follow the EPS stay in the socket for
    // the next read.
    const auto want = static_cast<std::int32_t>(std::min<std::int64_t>(announced - eps.size(), k_receive_size));
    const std::int32_t n = socket_.receive(buffer_, want);
    if (n <= 0) return job_code::protocol;
    eps.append(buffer_, static_cast<std::size_t>(n));
  }
  // The result is not looked at: the EPS is complete by now and can be placed whether or not this
  // reply gets through.
  send_bytes(vq_token::ok);
  return job_code::ok;
}

// Each turn of the outer loop handles one message from the editor. A save is answered, its colour
// queries are served, and its EPS is received, checked and placed; then the loop waits for the
// next message. Save-and-close does the same once and returns, while close returns without placing
// anything.
std::int32_t EditEquationThread::receive_result() {
  const std::int32_t kind = globals().jobs.job_kind(this);
  for (;;) {
    if (!wait_readable(0) || !receive_bytes()) return job_code::protocol;
    if (received_is(vq_token::close)) {
      if (style_set_run* run = own_style_set_run()) ++run->closed_without_change;
      return job_code::ok;
    }
    const bool keep_open = received_is(vq_token::save);
    if (!keep_open && !received_is(vq_token::save_and_close)) return job_code::unexpected;
    if (!send_bytes(vq_token::ok)) return job_code::protocol;
    // The editor may ask for several colours before it announces the EPS, so this repeats until
    // something other than a colour query arrives.
    for (;;) {
      if (!wait_readable(0) || !receive_bytes()) return job_code::protocol;
      if (!received_is(vq_token::rgb)) break;
      if (!color_capability_) return job_code::unexpected;
      if (!send_bytes(vq_token::ok)) return job_code::protocol;
      if (answer_rgb_query() != job_code::ok) return job_code::protocol;
    }
    if (!received_is(vq_token::eps)) return job_code::unexpected;
    std::string eps;
    if (const std::int32_t code = receive_eps(eps); code != job_code::ok) return code;
    // Bytes that are no equation are neither written nor placed: the document stays as it was.
    if (!is_equation_eps(eps) || !place_received_eps(eps, kind, this)) return job_code::place;
    // Stays set for the later turns, even if one of them fails.
    placed_ = true;
    if (!keep_open) return job_code::ok;
  }
}

std::int32_t EditEquationThread::answer_rgb_query() {
  std::string colour;
  // The query is three doubles, 24 bytes, and may arrive in pieces: after 10 bytes the next read
  // asks for 14.
  while (colour.size() < 24) {
    if (!wait_readable(0)) return job_code::protocol;
    const std::int32_t n = socket_.receive(buffer_, static_cast<std::int32_t>(24 - colour.size()));
    if (n <= 0) return job_code::protocol;
    colour.append(buffer_, static_cast<std::size_t>(n));
  }
  // Unsigned bytes matter here: where char is signed, a byte of 0x80 or more would widen with its
  // upper bits set and spoil the double.
  const auto* p = reinterpret_cast<const unsigned char*>(colour.data());
  const double rgb[3] = {get_double_le(p), get_double_le(p + 8), get_double_le(p + 16)};
  double cmyk[4] = {0, 0, 0, 0};
  Session()->Colors()->Convert(front_document(), 5, rgb, 6, cmyk);
  std::string answer;
  // Four doubles go back, 32 bytes, in the same byte order as the query.
  for (const double v : cmyk) put_double_le(v, answer);
  return send_bytes(answer) ? job_code::ok : job_code::protocol;
}
