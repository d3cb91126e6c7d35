/*
 * Holds the process clock in one function-local static slot, given a factory for the system clock;
 * getting, installing and resetting all go through that slot.
 */
#include "platform/clock_source.h"

#include "platform/system_clock_source.h"
#include "platform/service_slot.h"

namespace vq::platform {
namespace {

service_slot<clock_source>& slot() {
  static service_slot<clock_source> s([]() -> std::unique_ptr<clock_source> { return std::make_unique<system_clock_source>(); });
  return s;
}

}  // namespace

const clock_source& get_clock() { return slot().get(); }

const clock_source& set_clock(std::unique_ptr<clock_source> clock) { return slot().set(std::move(clock)); }

void reset_clock() { slot().reset(); }

}  // namespace vq::platform
