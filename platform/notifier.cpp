/*
 * Keeps the process-wide notifier in a slot built on first use, and lets a scope swap in a silent
 * one and put the earlier one back at its end.
 */
#include "platform/notifier.h"

#include "platform/stderr_notifier.h"
#include "platform/service_slot.h"

namespace vq::platform {
namespace {

service_slot<notifier>& slot() {
  static service_slot<notifier> s([]() -> std::unique_ptr<notifier> { return std::make_unique<stderr_notifier>(); });
  return s;
}

class quiet_notifier final : public notifier {
 public:
  void show_ok(std::string_view, message_style) override {}
  bool ask_yes_no(std::string_view, message_style) override { return false; }
  void beep() override {}
};

}  // namespace

notifier& get_notifier() { return slot().get(); }

notifier& set_notifier(std::unique_ptr<notifier> n) { return slot().set(std::move(n)); }

void reset_notifier() { slot().reset(); }

// The installed notifier is taken out before the quiet one goes in, so nested scopes must end in
// reverse order.
scoped_quiet_notifier::scoped_quiet_notifier() : previous_(slot().release()) {
  slot().set(std::make_unique<quiet_notifier>());
}

scoped_quiet_notifier::~scoped_quiet_notifier() {
  if (previous_) {
    // When release() handed over nothing, there is nothing to put back and the slot is reset
    // instead.
    slot().set(std::move(previous_));
  } else {
    slot().reset();
  }
}

}  // namespace vq::platform
