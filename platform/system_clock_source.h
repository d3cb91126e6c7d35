#pragma once
// The real clock: the current time in the local time zone ($TZ, else /etc/localtime).
#include <ctime>

#include "platform/clock_source.h"

namespace vq::platform {

class system_clock_source : public clock_source {
 public:
  local_time now_local() const override;
};

// The local time of a moment; the default time where the zone's rules cannot
// place it.
local_time local_time_at(std::time_t moment);

}  // namespace vq::platform
