#include "platform/system_clock_source.h"

#include <ctime>

namespace vq::platform {

local_time system_clock_source::now_local() const {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  local_time t;
  if (::localtime_r(&now, &tm) == nullptr) return t;
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  t.second = tm.tm_sec;
  return t;
}

}  // namespace vq::platform
