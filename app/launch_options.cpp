/*
 * Turns the command line into launch options, carries a launch as a short text message, and
 * applies the options to the process. parse_launch_options sorts each argument into a switch or a
 * file name. write_handover and read_handover are the two ends of one format, a PORT line or an
 * OPEN line followed by one file per line, and must be changed together.
 */
#include "app/launch_options.h"

#include <cctype>
#include <string_view>

#include "app/core/settings/app_settings.h"
#include "core/services/run_state.h"

namespace {

constexpr std::string_view k_host_switch = "-Indesign";

bool equals_nocase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// "-Name" or "/Name", the name compared without case.
bool is_switch(std::string_view token, std::string_view name) {
  // The length test comes first, so an empty token never reaches token[0].
  return token.size() == name.size() + 1 && (token[0] == '-' || token[0] == '/') &&
         equals_nocase(token.substr(1), name);
}

// The digits after "-Indesign:", 1..65535; 0 when there are none or they are out of range.
std::int32_t host_port_of(std::string_view token) {
  // The token must start with the switch, as the caller has checked; substr would throw on a
  // shorter one.
  const std::string_view rest = token.substr(k_host_switch.size());
  if (rest.size() < 2 || rest[0] != ':') return 0;
  std::int32_t port = 0;
  for (const char c : rest.substr(1)) {
    if (c < '0' || c > '9') return 0;
    port = port * 10 + (c - '0');
    // Checked after each digit, so port stays at 655359 or less and cannot overflow however many
    // digits follow.
    if (port > 65535) return 0;
  }
  return port;
}

}  // namespace

launch_options parse_launch_options(std::span<const std::string> args) {
  launch_options out;
  for (const std::string& token : args) {
    const std::string_view t = token;
    // Unlike the other switches, this one is matched by its beginning, with exact case and a dash
    // only.
    if (t.starts_with(k_host_switch)) {
      out.host_mode = true;
      out.host_port = host_port_of(t);
      if (out.host_port == 0) {
        out.error = "The host-mode switch needs a port from 1 to 65535 (\"-Indesign:<port>\"): " + token;
      }
    } else if (is_switch(t, "Embedding")) {
      out.embedding = true;
    } else if (is_switch(t, "Automation")) {
      out.automation = true;
    } else if (is_switch(t, "dde")) {
      out.shell_open = true;
    } else if (t == "/reg" || equals_nocase(t, "/regserver") || equals_nocase(t, "-regserver")) {
      out.register_only = true;
    } else if (!t.empty()) {
      out.files.push_back(token);
    }
  }
  // One bad host switch turns host mode off even if a good one follows, since the error is not
  // cleared.
  if (!out.error.empty()) out.host_mode = false;
  return out;
}

std::string host_switch(std::int32_t port) { return std::string(k_host_switch) + ":" + std::to_string(port); }

std::string write_handover(const handover& h) {
  // A port wins over files: when both are set, the files are not written.
  if (h.host_port > 0) return "PORT " + std::to_string(h.host_port) + "\n";
  std::string out = "OPEN\n";
  for (const std::string& f : h.files) out += f + "\n";
  return out;
}

handover read_handover(std::string_view message) {
  handover h;
  if (message.starts_with("PORT ")) {
    std::int32_t port = 0;
    for (const char c : message.substr(5)) {
      if (c == '\n') break;
      // The bound is tested before multiplying: "70000" stops at 7000, while 6553 may still grow
      // to 65539, which the range test below rejects.
      if (c < '0' || c > '9' || port > 6553) return {};
      port = port * 10 + (c - '0');
    }
    if (port >= 1 && port <= 65535) h.host_port = port;
    return h;
  }
  if (!message.starts_with("OPEN\n")) return h;
  message.remove_prefix(5);
  while (!message.empty()) {
    const std::size_t end = message.find('\n');
    const std::string_view line = message.substr(0, end);
    if (!line.empty() && line.find('\0') == std::string_view::npos) h.files.emplace_back(line);
    // A last line without a line break has been taken by now.
    if (end == std::string_view::npos) break;
    message.remove_prefix(end + 1);
  }
  return h;
}

void start_process_state(const launch_options& o) {
  if (o.host_mode) {
    set_host_mode();
    set_host_port(o.host_port);
  } else if (o.ole_launch()) {
    set_ole_launch();
  }
  // The profile is selected before the settings load, so the load runs with the mode's profile
  // already chosen.
  select_profile_for_mode(o.host_mode);
  load_application_settings();
}
