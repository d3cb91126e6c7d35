/*
 * Keeps the process-wide clock in one slot, whose factory makes a clock based on
 * std::chrono::steady_clock.
 */
#include "app/ui_clock.h"

#include <chrono>

#include "platform/service_slot.h"

namespace {

class steady_ui_clock : public ui_clock {
 public:
  std::uint32_t tick_ms() const override {
    const auto d = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, so the count wraps after about 49.7 days; unsigned
    // differences survive it: 5 - 4294967290 is 11.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
  }
  std::uint32_t caret_blink_ms() const override { return 530; }
};

vq::platform::service_slot<ui_clock>& slot() {
  static vq::platform::service_slot<ui_clock> s(
      []() -> std::unique_ptr<ui_clock> { return std::make_unique<steady_ui_clock>(); });
  return s;
}

}  // namespace

const ui_clock& get_ui_clock() { return slot().get(); }
ui_clock& set_ui_clock(std::unique_ptr<ui_clock> clock) { return slot().set(std::move(clock)); }
void reset_ui_clock() { slot().reset(); }
