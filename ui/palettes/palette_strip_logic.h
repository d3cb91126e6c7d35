#pragma once
// When a palette strip's pop-up opens, switches and closes: a press opens the
// pop-up of the button under it (or closes an open one); a release more than
// 500 ms after the press that opened it closes it again, so a quick click
// leaves it open; moving over the buttons with the pop-up open switches it.
// A press and its release are timed by the same clock (the events' own times);
// a pop-up no press opened is never closed by a release's time.
#include <cstdint>

class palette_strip_logic {
 public:
  static constexpr std::uint32_t k_hold_ms = 500;

  struct effect {
    bool close = false;
    std::int32_t open = -1;  // the group whose pop-up opens, -1 for none
  };

  // A button-down; `button` is the button under the point, -1 when none.
  effect press(std::int32_t button, std::uint32_t now_ms);
  effect release(std::uint32_t now_ms);
  // An opening that no mouse press made (a key): as a press on the button, with
  // no hold to time.
  effect open(std::int32_t button);
  // A move with the pop-up open.
  effect move(std::int32_t button);
  // The pop-up was closed from outside (another palette, a key).
  void closed();

  std::int32_t open_group() const { return open_group_; }
  bool popup_open() const { return popup_open_; }

 private:
  effect open_at(std::int32_t button);

  std::int32_t open_group_ = -1;
  bool popup_open_ = false;
  std::uint32_t press_time_ = 0;
  bool held_ = false;  // a press started the hold that its release ends
};
