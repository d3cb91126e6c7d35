#include "core/services/native_date.h"

#include "platform/clock_source.h"
#include "platform/number_format.h"

std::string format_native_date() {
  const vq::platform::local_time t = vq::platform::get_clock().now_local();
  return vq::platform::format_printf("%d, %d, %4d, %02d:%02d:%02d", t.month, t.day, t.year,
                                     t.hour, t.minute, t.second);
}
