#pragma once
// A clock that always answers the time it was given (tests).
#include "platform/clock_source.h"

namespace vq::platform {

class fixed_clock_source : public clock_source {
 public:
  explicit fixed_clock_source(local_time t) : time_(t) {}
  local_time now_local() const override { return time_; }
  void set(local_time t) { time_ = t; }

 private:
  local_time time_;
};

}  // namespace vq::platform
