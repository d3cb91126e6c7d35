#pragma once
// The notifier of a process without a GUI: writes each message as one line to stderr
// ("Velmorant: <text>") and answers as a user pressing Enter would: OK, and Yes to a
// Yes/No question. It opens no window.
#include <cstdio>

#include "platform/notifier.h"

namespace vq::platform {

class stderr_notifier : public notifier {
 public:
  explicit stderr_notifier(std::FILE* out = stderr) : out_(out) {}
  void show_ok(std::string_view text, message_style style) override;
  bool ask_yes_no(std::string_view text, message_style style) override;
  void beep() override;

 private:
  std::FILE* out_;
};

}  // namespace vq::platform
