#include "platform/system_clock_source.h"

namespace vq::platform {

local_time local_time_at(std::time_t moment) {
  // A text and its export ask for the time some three times within the same
  // second: the zone's rules are applied once a second on each thread.
  thread_local struct {
    bool valid = false;
    std::time_t moment = 0;
    local_time time;
  } last;
  if (last.valid && last.moment == moment) return last.time;
  std::tm tm{};
  local_time t;
  if (::localtime_r(&moment, &tm) == nullptr) return t;
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  t.second = tm.tm_sec;
  last = {true, moment, t};
  return t;
}

local_time system_clock_source::now_local() const { return local_time_at(std::time(nullptr)); }

}  // namespace vq::platform
