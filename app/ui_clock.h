#pragma once
// Milliseconds for the window's timing rules (the palettes' 500 ms press rule,
// the caret blink), behind one process-wide accessor that tests replace.
#include <cstdint>
#include <memory>

class ui_clock {
 public:
  virtual ~ui_clock() = default;
  // A steadily rising count of milliseconds.
  virtual std::uint32_t tick_ms() const = 0;
  // The system's caret blink interval.
  virtual std::uint32_t caret_blink_ms() const = 0;
};

// A clock the tests move by hand.
class manual_ui_clock : public ui_clock {
 public:
  std::uint32_t tick_ms() const override { return now; }
  std::uint32_t caret_blink_ms() const override { return blink; }
  std::uint32_t now = 1000;
  std::uint32_t blink = 530;
};

const ui_clock& get_ui_clock();
ui_clock& set_ui_clock(std::unique_ptr<ui_clock> clock);
// Back to the steady system clock with a 530 ms blink.
void reset_ui_clock();
