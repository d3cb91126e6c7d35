#pragma once
// The real clock: the current time in the local time zone ($TZ, else /etc/localtime).
#include "platform/clock_source.h"

namespace vq::platform {

class system_clock_source : public clock_source {
 public:
  local_time now_local() const override;
};

}  // namespace vq::platform
