#include "core/services/message_box.h"

#include <cstdarg>

#include "platform/notifier.h"
#include "platform/number_format.h"

void show_message_printf(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  const std::string text = vq::platform::vformat_printf(format, args);
  va_end(args);
  vq::platform::get_notifier().show_ok(text, vq::platform::message_style::warning);
}
