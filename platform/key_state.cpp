#include "platform/key_state.h"

#include "platform/scripted_key_state.h"
#include "platform/service_slot.h"

namespace vq::platform {
namespace {

service_slot<key_state>& slot() {
  // Without a GUI no key is ever held.
  static service_slot<key_state> s(
      []() -> std::unique_ptr<key_state> { return std::make_unique<scripted_key_state>(); });
  return s;
}

}  // namespace

const key_state& get_key_state() { return slot().get(); }

key_state& set_key_state(std::unique_ptr<key_state> state) { return slot().set(std::move(state)); }

void reset_key_state() { slot().reset(); }

}  // namespace vq::platform
