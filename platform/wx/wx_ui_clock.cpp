/*
 * Gives steady time and the caret's blink time in milliseconds.
 */
#include "platform/wx/wx_ui_clock.h"

#include <chrono>

#include <wx/window.h>
#include <wx/caret.h>

std::uint32_t wx_ui_clock::tick_ms() const {
  const auto d = std::chrono::steady_clock::now().time_since_epoch();
  // Keeps the low 32 bits, which wrap to 0 about every 49.7 days.
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
}

std::uint32_t wx_ui_clock::caret_blink_ms() const {
  const int t = wxCaret::GetBlinkTime();
  return t > 0 ? static_cast<std::uint32_t>(t) : 530;
}
