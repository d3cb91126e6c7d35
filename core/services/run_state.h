#pragma once
// Process-wide facts of this program run that the native reader consults and updates.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct app_run_state {
  // Faces named by "\FONT" that are not installed, joined with ", "; the
  // document-opening code reports the list and empties it (take_missing_fonts).
  std::string missing_fonts;
  // The reader's version alerts, for files of older and of newer formats: on at every
  // program start, turned off for the rest of the run by a No answer.
  bool alert_older_format = true;
  bool alert_newer_format = true;
  // Mode flags, set once during start-up and read everywhere.
  bool ole_launch = false;        // started by an OLE container (embedding or automation)
  bool embedding_launch = false;  // kept apart for its readers; always equal to ole_launch
  bool host_mode = false;         // serves the page-layout host plug-in
  std::int32_t host_port = 0;     // TCP port of the host-mode command line
  // "Can not create [Velmorant User Data v7] folder!" was shown in this run.
  bool user_data_message_shown = false;
  // Answers whether the application has an active document; the application
  // layer installs it. Without one (tools, batch runs without a window) there
  // is no active document.
  std::function<bool()> active_document_probe;

  void add_missing_font(std::string_view face_name);
  std::string take_missing_fonts();
};

// The one run-state record of the process.
app_run_state& get_run_state();
// For tests: back to the state of a fresh program start.
void reset_run_state();

// Whether the application has an active document (the probe's answer, false without a probe).
bool has_active_document();

bool is_ole_launch();
bool is_embedding_launch();
// Sets both the OLE-launch and the embedding-launch flag.
void set_ole_launch();
bool is_host_mode();
void set_host_mode();
std::int32_t get_host_port();
void set_host_port(std::int32_t port);
