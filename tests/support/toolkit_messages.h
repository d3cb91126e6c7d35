#pragma once
// GLib's warnings and critical messages (GTK's among them) while a catcher lives.
// The catcher sees both kinds GLib writes: plain ones (g_log) and structured ones
// (GTK's own criticals), which handlers set per domain never see. The messages
// are still printed as usual.
#include <string>
#include <vector>

namespace vq::test {

class toolkit_messages {
 public:
  toolkit_messages();
  ~toolkit_messages();
  toolkit_messages(const toolkit_messages&) = delete;
  toolkit_messages& operator=(const toolkit_messages&) = delete;

  // "domain: message", oldest first.
  const std::vector<std::string>& lines() const { return lines_; }
  // The lines, each ended by a line break: empty when there were none.
  std::string text() const;

 private:
  friend struct toolkit_message_writer;
  std::vector<std::string> lines_;
  toolkit_messages* outer_;
};

}  // namespace vq::test
