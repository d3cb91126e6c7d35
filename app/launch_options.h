#pragma once
// What the command line asks of a start: the mode (normal, launched by an OLE
// container, or host mode for the page-layout plug-in), the host-link port, and
// the files to open.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct launch_options {
  bool host_mode = false;    // a "-Indesign" switch was given
  std::int32_t host_port = 0;
  bool embedding = false;    // "-Embedding" / "/Embedding"
  bool automation = false;   // "-Automation" / "/Automation"
  bool register_only = false;  // "/reg": register and quit
  bool shell_open = false;     // "/dde": the desktop asks to open the files (in a running editor)
  std::vector<std::string> files;
  // Not empty when the command line cannot be honoured (a host switch without a
  // usable port); the start-up shows it and ends.
  std::string error;

  bool ole_launch() const { return !host_mode && (embedding || automation); }
};

// Reads the arguments after the program name. A token that starts with "-Indesign"
// selects host mode; the port is the decimal number after "-Indesign:" and must lie
// in 1..65535. Paths on this system start with "/", so switches are whole tokens.
launch_options parse_launch_options(std::span<const std::string> args);

// Start-up, once per process and before any window: the mode flags every part
// reads (host mode and its port, or an OLE launch), the profile of the mode, and
// the settings loaded from it.
void start_process_state(const launch_options& o);

// The host-mode switch for a port, as the plug-in writes it.
std::string host_switch(std::int32_t port);

// What a start hands to the running instance: its host port, or the files the
// desktop asked it to open. The running instance reads it back; a message it
// does not recognise reads as nothing.
struct handover {
  std::int32_t host_port = 0;
  std::vector<std::string> files;
};
std::string write_handover(const handover& h);
handover read_handover(std::string_view message);
