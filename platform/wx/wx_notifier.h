#pragma once
// The notifier of the window: modal message boxes owned by the active top-level
// window, and the toolkit's beep.
#include "platform/notifier.h"

namespace vq::platform {

class wx_notifier : public notifier {
 public:
  void show_ok(std::string_view text, message_style style) override;
  void show_ok_titled(std::string_view text, std::string_view caption, message_style style) override;
  bool ask_yes_no(std::string_view text, message_style style) override;
  void beep() override;
};

}  // namespace vq::platform
