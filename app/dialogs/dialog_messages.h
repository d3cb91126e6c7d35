#pragma once
// Message boxes of the dialogs go through the process notifier (tests record them).
#include <string_view>

#include "platform/notifier.h"

inline void tell(std::string_view text) {
  vq::platform::get_notifier().show_ok(text, vq::platform::message_style::information);
}
