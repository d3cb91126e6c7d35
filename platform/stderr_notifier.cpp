/*
 * Prints each notice to the given stream and flushes at once, so it appears even when the stream
 * is buffered. A question does not wait for input: the line notes the answer and Yes is returned.
 */
#include "platform/stderr_notifier.h"

namespace vq::platform {
namespace {

const char* style_word(message_style style) {
  switch (style) {
    case message_style::warning: return "warning: ";
    case message_style::error: return "error: ";
    case message_style::question: return "question: ";
    case message_style::information: break;
  }
  return "";
}

}  // namespace

void stderr_notifier::show_ok(std::string_view text, message_style style) {
  // The length is passed along because a string_view need not end in NUL.
  std::fprintf(out_, "Velmorant: %s%.*s\n", style_word(style), int(text.size()), text.data());
  std::fflush(out_);
}

bool stderr_notifier::ask_yes_no(std::string_view text, message_style style) {
  std::fprintf(out_, "Velmorant: %s%.*s [answered Yes]\n", style_word(style), int(text.size()),
               text.data());
  std::fflush(out_);
  return true;
}

void stderr_notifier::beep() {
  std::fputs("\a", out_);
  std::fflush(out_);
}

}  // namespace vq::platform
