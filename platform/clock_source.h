#pragma once
// Local time for the engine (the native text's "\DATE"). Tests install a fixed clock.
#include <memory>

namespace vq::platform {

struct local_time {
  int year = 1970;
  int month = 1;  // 1-12
  int day = 1;    // 1-31
  int hour = 0;
  int minute = 0;
  int second = 0;

  friend bool operator==(const local_time&, const local_time&) = default;
};

class clock_source {
 public:
  virtual ~clock_source() = default;
  virtual local_time now_local() const = 0;
};

// The process clock: the system clock in the local time zone unless one is installed.
const clock_source& get_clock();
const clock_source& set_clock(std::unique_ptr<clock_source> clock);
void reset_clock();

}  // namespace vq::platform
