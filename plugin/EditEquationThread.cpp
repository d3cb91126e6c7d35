/*
 * Runs one edit job as a chain of steps that each return a job code; the first code other than ok
 * skips the steps after it. run_edit_job holds the order, from the port to the result, and then
 * goes through its closing sequence whatever the code is. The steps share one socket, one receive
 * buffer and the port number kept in the job list. The waits poll the socket and yield to the
 * host's event loop in between, and they give up once the host shuts the task down.
 */
#include "plugin/EditEquationThread.h"

#include <cstdio>
#include <cstring>

#include "plugin/conversion_actions.h"
#include "plugin/edit_job_codes.h"
#include "plugin/host/IDocumentModel.h"
#include "plugin/host/IHostServices.h"
#include "plugin/host_link_tokens.h"
#include "plugin/host_version.h"
#include "plugin/plugin_globals.h"
#include "plugin/plugin_session.h"

namespace {

constexpr std::int32_t k_identity_wait_seconds = 10;
constexpr std::int32_t k_connect_attempts = 7;
constexpr std::int32_t k_connect_pause_ms = 1000;
constexpr std::int32_t k_poll_pause_ms = 100;
constexpr std::int32_t k_failed_poll_pause_ms = 20;
constexpr std::int32_t k_send_wait_seconds = 5;
constexpr std::size_t k_max_name_bytes = 255;

// At most `n` bytes, not cutting a UTF-8 character.
std::string cut_utf8(const std::string& s, std::size_t n) {
  // Past this test s[n] exists, so the loop can look at the byte after the cut and step back while
  // it is a continuation byte. With n = 4 and "abcé" (5 bytes), s[4] is the second byte of é, so n
  // becomes 3 and "abc" is kept.
  if (s.size() <= n) return s;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return s.substr(0, n);
}

}  // namespace

// Null means no alert: ok and cancelled have no case here, so report_job_error stays silent for
// them.
const char* job_error_key(std::int32_t code) {
  switch (code) {
    case job_code::memory: return "0x7D200kStrKeyErrMemory";
    case job_code::socket_library: return "0x7D200kStrKeyErrWinsockInit";
    case job_code::socket: return "0x7D200kStrKeyErrCreateSocket";
    case job_code::no_port: return "0x7D200kStrKeyErrFindPort";
    case job_code::launch: return "0x7D200kStrKeyErrRunVelmorant";
    case job_code::connect: return "0x7D200kStrKeyErrConnectVelmorant";
    case job_code::protocol:
    case job_code::unexpected: return "0x7D200kStrKeyErrProtocol";
    case job_code::version: return "0x7D200kStrKeyErrVersion";
    case job_code::place: return "0x7D200kStrKeyErrImportEps";
    default: return nullptr;
  }
}

void EditEquationThread::run_edit_job() {
  std::int32_t code = find_free_port();
  if (code == job_code::ok) code = connect_editor();
  if (code == job_code::ok) code = handshake();
  if (code == job_code::ok) code = send_document_name();
  if (code == job_code::ok) code = send_request();
  if (code == job_code::ok) code = receive_result();
  // A job the host ended while it waited reports nothing.
  if (IsShuttingDown() && code != job_code::ok) code = job_code::cancelled;
  result_ = code;
  if (code != job_code::cancelled) bring_host_to_front();
  // Also reached after a failed step; without an open socket send_bytes just returns false, and
  // the result is ignored.
  send_bytes(vq_token::disconnect);
  report_job_error(code);
  // The flag says that the current socket was made non-blocking, so it is cleared together with
  // the socket.
  read_event_ = false;
  socket_.close();
  // Must come before release_job, since it reads the kind, target and text of this job from the
  // job list.
  put_text_back_unless_placed(code);
  globals().jobs.release_job(this);
  end_in_style_set_run(code);
}

void EditEquationThread::put_text_back_unless_placed(std::int32_t code) {
  // A job the host ended has a document going away: nothing is put back there.
  if (placed_ || code == job_code::cancelled || globals().jobs.job_kind(this) != 7) return;
  UIDRef placeholder;
  std::string text;
  if (globals().jobs.job_target(this, placeholder) && globals().jobs.job_text(this, text))
    put_converted_text_back(placeholder, text);
}

// Takes the lowest port that both probes free and is not recorded for another job. Recording it at
// once keeps the next job from choosing the same number while this editor is still starting.
std::int32_t EditEquationThread::find_free_port() {
  color_capability_ = 1;
  length_capability_ = 1;
  read_event_ = false;
  socket_.close();
  for (std::int32_t i = 0; i < k_port_count; ++i) {
    const std::int32_t port = k_first_port + i;
    const port_probe probe = probe_port(port);
    if (probe == port_probe::no_socket) return job_code::socket;
    if (probe == port_probe::free && !globals().jobs.is_port_in_use(port)) {
      globals().jobs.set_job_port(this, port);
      return job_code::ok;
    }
  }
  return job_code::no_port;
}

bool EditEquationThread::launch_editor(std::int32_t port) {
  const std::string editor = globals().prefs.editor_path.GetPlatformString();
  if (editor.empty()) return false;
  char parameters[32];
  // The option has 10 characters and a 32-bit number at most 11, so with the terminator 22 of the
  // 32 bytes are enough.
  std::snprintf(parameters, sizeof parameters, "-Indesign:%d", port);
  // Results up to 32 mean failure, the convention of ShellExecute on Windows.
  return Session()->Shell()->Open(editor, parameters) > 32;
}

std::int32_t EditEquationThread::connect_editor() {
  const std::int32_t port = globals().jobs.job_port(this);
  if (!launch_editor(port)) return job_code::launch;
  // The editor needs time before it listens, so a failed connection is tried again on a fresh
  // socket. Seven tries with a pause of one second after each give it about seven seconds.
  for (std::int32_t attempt = 0; attempt < k_connect_attempts; ++attempt) {
    if (!socket_.create()) return job_code::socket;
    if (socket_.connect_loopback(port)) return job_code::ok;
    socket_.close();
    if (IsShuttingDown()) return job_code::cancelled;
    YieldToEventLoop(k_connect_pause_ms);
  }
  return job_code::connect;
}

std::int32_t EditEquationThread::handshake() {
  if (!send_bytes(host_version::identity_query)) return job_code::protocol;
  // Silence and a wrong answer both count as a version error, a broken connection as a protocol
  // error. A shutdown during the wait also returns version here, which run_edit_job turns into
  // cancelled.
  if (!wait_readable(k_identity_wait_seconds)) return job_code::version;
  if (!receive_bytes()) return job_code::protocol;
  if (!received_is(host_version::identity_answer)) return job_code::version;
  color_capability_ = 1;
  length_capability_ = 1;
  return job_code::ok;
}

// The editor replies once to the token and once to the name. The replies only pace the exchange:
// their bytes are received but not compared.
std::int32_t EditEquationThread::send_document_name() {
  if (!send_bytes(vq_token::docname)) return job_code::protocol;
  if (!wait_readable(0) || !receive_bytes()) return job_code::protocol;
  IDataBase* doc = front_document();
  const std::string name = doc ? cut_utf8(doc->Name(), k_max_name_bytes) : std::string("Untitled");
  if (!send_bytes(name)) return job_code::protocol;
  if (!wait_readable(0) || !receive_bytes()) return job_code::protocol;
  return job_code::ok;
}

std::int32_t EditEquationThread::send_request() {
  const std::int32_t kind = globals().jobs.job_kind(this);
  if (kind >= 4 && kind <= 8) return send_payload_request();
  // The editor does not answer a new equation until the user is done with it.
  return send_bytes(vq_token::new_equation) ? job_code::ok : job_code::protocol;
}

bool EditEquationThread::wait_readable(std::int32_t seconds) {
  // Done once per connection, at the first wait; until then the socket is left in the mode it was
  // connected in.
  if (!read_event_) {
    socket_.set_non_blocking();
    read_event_ = true;
  }
  const std::int64_t start = Session()->Clock()->Seconds();
  for (;;) {
    if (IsShuttingDown()) return false;
    // The limit has to be exceeded, not just reached: with 10 seconds and a start at 100, the wait
    // ends when the clock reads 111.
    if (seconds > 0 && Session()->Clock()->Seconds() - start > seconds) return false;
    const host_link_socket::readiness r = socket_.poll_readable();
    if (r == host_link_socket::readiness::ready) return true;
    // A failed poll does not end the wait; it is repeated after 20 ms instead of 100.
    YieldToEventLoop(r == host_link_socket::readiness::failed ? k_failed_poll_pause_ms : k_poll_pause_ms);
  }
}

bool EditEquationThread::send_bytes(std::string_view bytes) {
  if (!socket_.is_open()) return false;
  // A large payload may not fit the socket at once: send the rest as it drains.
  const std::int64_t start = Session()->Clock()->Seconds();
  while (!bytes.empty()) {
    // A result of 0 is no failure: nothing fitted, and the loop tries again. The limit of 5
    // seconds covers the whole call and does not start over when some bytes get through.
    const std::int32_t n = socket_.send_some(bytes);
    if (n < 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
    if (bytes.empty()) break;
    if (IsShuttingDown() || Session()->Clock()->Seconds() - start > k_send_wait_seconds) return false;
    if (socket_.poll_writable() != host_link_socket::readiness::ready) YieldToEventLoop(k_failed_poll_pause_ms);
  }
  return true;
}

bool EditEquationThread::receive_bytes() {
  std::memset(buffer_, 0, sizeof buffer_);
  received_ = socket_.receive(buffer_, k_receive_size);
  // Zero means that the peer closed, a negative value an error. Setting the count to 0 keeps
  // received() from turning a negative number into a huge length.
  if (received_ <= 0) {
    received_ = 0;
    return false;
  }
  // The buffer is one byte longer than the largest receive, so the terminator fits even after a
  // full one.
  buffer_[received_] = '\0';
  return true;
}

// Picks the first top-level window of this process and leaves it alone if it already is in front.
void EditEquationThread::bring_host_to_front() {
  IWindowSystem* windows = Session()->Windows();
  const std::int64_t me = windows->CurrentProcessId();
  for (const WindowHandle w : windows->TopLevelWindows()) {
    if (windows->WindowProcess(w) != me) continue;
    if (windows->ForegroundWindow() == w) return;
    if (windows->IsMinimized(w)) windows->Restore(w);
    // Windows restricts which process may take the foreground, and having received the last input
    // is one of the conditions it accepts; hence the key event before the request.
    windows->SynthesizeEmptyKeyEvent();
    windows->SetForegroundWindow(w);
    return;
  }
}

void EditEquationThread::report_job_error(std::int32_t code) {
  if (const char* key = job_error_key(code)) Session()->Alerts()->InformationAlert(PMString(key, true));
}
