/*
 * Tracks the open group, the pop-up and the hold, and answers each event with an effect for the
 * caller to carry out. press, open and move all open through open_at, which ignores the button
 * already open; closing resets the whole state through closed().
 */
#include "ui/palettes/palette_strip_logic.h"

palette_strip_logic::effect palette_strip_logic::open_at(std::int32_t button) {
  effect e;
  if (button < 0 || button == open_group_) return e;
  open_group_ = button;
  e.open = button;
  return e;
}

palette_strip_logic::effect palette_strip_logic::press(std::int32_t button, std::uint32_t now_ms) {
  // Any press closes an open pop-up, even one on another button, and its release then finds no
  // hold.
  if (popup_open_) {
    closed();
    effect e;
    e.close = true;
    return e;
  }
  const effect e = open_at(button);
  press_time_ = now_ms;
  held_ = true;
  popup_open_ = true;  // even beside the buttons: the next press only clears it
  return e;
}

palette_strip_logic::effect palette_strip_logic::release(std::uint32_t now_ms) {
  effect e;
  // Unsigned subtraction survives a wrap of the clock. After a press at 1000, a release at 1500
  // leaves the pop-up open and one at 1501 closes it.
  if (popup_open_ && held_ && now_ms - press_time_ > k_hold_ms) {
    closed();
    e.close = true;
  }
  held_ = false;
  return e;
}

palette_strip_logic::effect palette_strip_logic::open(std::int32_t button) {
  const effect e = open_at(button);
  if (e.open >= 0) {
    popup_open_ = true;
    held_ = false;
  }
  return e;
}

palette_strip_logic::effect palette_strip_logic::move(std::int32_t button) {
  // After a press beside the buttons this flag is set with no group open, so moving onto a button
  // opens its pop-up.
  if (!popup_open_) return {};
  return open_at(button);
}

void palette_strip_logic::closed() {
  open_group_ = -1;
  popup_open_ = false;
  held_ = false;
}
