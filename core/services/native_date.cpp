#include "core/services/native_date.h"

#include "platform/clock_source.h"
#include "platform/number_format.h"

std::string format_native_date() {
  // Every text written within one second carries the same date: formatted once.
  thread_local vq::platform::local_time last;
  thread_local std::string text;
  const vq::platform::local_time t = vq::platform::get_clock().now_local();
  if (text.empty() || !(t == last)) {
    text = vq::platform::format_printf("%d, %d, %4d, %02d:%02d:%02d", t.month, t.day, t.year, t.hour, t.minute,
                                       t.second);
    last = t;
  }
  return text;
}
