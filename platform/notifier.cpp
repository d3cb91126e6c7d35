#include "platform/notifier.h"

#include "platform/stderr_notifier.h"
#include "platform/service_slot.h"

namespace vq::platform {
namespace {

service_slot<notifier>& slot() {
  static service_slot<notifier> s([]() -> std::unique_ptr<notifier> { return std::make_unique<stderr_notifier>(); });
  return s;
}

}  // namespace

notifier& get_notifier() { return slot().get(); }

notifier& set_notifier(std::unique_ptr<notifier> n) { return slot().set(std::move(n)); }

void reset_notifier() { slot().reset(); }

}  // namespace vq::platform
