/*
 * Formats a message, keeps its text in the innermost live record of the calling thread, then shows
 * it through the notifier. Records are linked through outer_, so they must end in the reverse
 * order of their making.
 */
#include "core/services/message_box.h"

#include <algorithm>
#include <cstdarg>
#include <utility>

#include "platform/notifier.h"
#include "platform/number_format.h"

namespace {

thread_local scoped_message_record* t_record = nullptr;

}  // namespace

void show_message_printf(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  const std::string text = vq::platform::vformat_printf(format, args);
  va_end(args);
  // A text already kept is not recorded again, but its box is still shown.
  if (t_record && std::find(t_record->texts_.begin(), t_record->texts_.end(), text) == t_record->texts_.end())
    t_record->texts_.push_back(text);
  vq::platform::get_notifier().show_ok(text, vq::platform::message_style::warning);
}

scoped_message_record::scoped_message_record() : outer_(t_record) { t_record = this; }

scoped_message_record::~scoped_message_record() { t_record = outer_; }

std::vector<std::string> scoped_message_record::take() { return std::exchange(texts_, {}); }
