#pragma once
// An edit job: the plug-in's side of one conversation with the editor over the
// host link. It finds a free port, starts the editor in host mode, connects,
// identifies itself, names the document, sends one request with its payload and
// waits for the finished equation as EPS (or the notice that the user closed the
// editor), which it writes into the document's equation folder and places. It
// runs as an idle task and yields to the host whenever it waits.
#include <cstdint>
#include <string>
#include <string_view>

#include "plugin/host/CIdleTaskThread.h"
#include "plugin/host_link_socket.h"

struct style_set_run;

class EditEquationThread : public CIdleTaskThread {
 public:
  explicit EditEquationThread(IHostObject* boss) : CIdleTaskThread(boss) {}
  ~EditEquationThread() override = default;

  const char* TaskName() override { return "EditEquationThread"; }
  void RunTask() override { run_edit_job(); }

  // The task body, run once; always ends with the closing sequence.
  void run_edit_job();
  std::int32_t find_free_port();
  std::int32_t connect_editor();
  std::int32_t handshake();
  std::int32_t send_document_name();
  std::int32_t send_request();
  std::int32_t send_payload_request();
  std::int32_t receive_result();
  std::int32_t answer_rgb_query();
  // Waits until the socket has data (or the peer closed); 0 seconds is no limit.
  // False when the time ran out or the host ends the job.
  bool wait_readable(std::int32_t seconds);
  bool launch_editor(std::int32_t port);
  // Talks to the editor over this connected socket from now on (fuzz targets).
  void adopt_connection(int fd) { socket_.adopt(fd); }
  void bring_host_to_front();
  void report_job_error(std::int32_t code);
  // The code the job ended with (for the host's records and tests).
  std::int32_t last_result() const { return result_; }

 private:
  bool send_bytes(std::string_view bytes);
  // One receive of at most 8192 bytes into the receive buffer; false on failure or
  // when the editor closed the connection.
  bool receive_bytes();
  std::string_view received() const { return {buffer_, static_cast<std::size_t>(received_)}; }
  bool received_is(std::string_view token) const { return received() == token; }
  // Sends a request token and waits for its acknowledgement (kinds 4 and 5 check it).
  std::int32_t exchange(std::string_view message, bool check_receive);
  bool read_target_payload(std::int32_t kind, std::string& payload);
  // The dialog's run this job counts in; null for a job of no run or of an earlier one.
  style_set_run* own_style_set_run();
  void update_style_set_run();
  void end_in_style_set_run(std::int32_t code);
  static void show_style_set_summary(const style_set_run& run);
  // A text-to-equation job that ends without an equation puts its text back.
  void put_text_back_unless_placed(std::int32_t code);
  std::int32_t receive_eps(std::string& eps);

  char buffer_[k_receive_size + 1] = {};
  std::int32_t received_ = 0;
  host_link_socket socket_;
  bool read_event_ = false;
  std::int16_t color_capability_ = 1;
  std::int16_t length_capability_ = 1;
  std::int32_t result_ = 0;
  // An equation came back and was placed.
  bool placed_ = false;
};
