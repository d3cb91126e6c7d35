#pragma once
// The window's clock: steady milliseconds and the toolkit's caret blink time.
#include "app/ui_clock.h"

class wx_ui_clock : public ui_clock {
 public:
  std::uint32_t tick_ms() const override;
  std::uint32_t caret_blink_ms() const override;
};
