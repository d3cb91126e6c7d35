#pragma once
// Where the main window and its bars were: the profile keys, their defaults,
// and the clamping of saved positions into the area floating bars may take.
// The window lives in the section "window size", the bars in "VQSetting".
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vq::platform {
class profile_store;
}

struct screen_rect {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// The area floating bars may take: (x, y + 5, x + cx - 50, y + 5 + cy - 75) of
// the virtual screen (x, y, cx, cy).
screen_rect floating_bar_bounds(std::int32_t x, std::int32_t y, std::int32_t cx, std::int32_t cy);
std::int32_t clamp_to_bounds_x(std::int32_t x, const screen_rect& bounds);
std::int32_t clamp_to_bounds_y(std::int32_t y, const screen_rect& bounds);
// A window that sized itself (`wanted`) made to fit the screen's usable `area`: at
// most nine tenths of it each way (room for the desktop's frame around it), centred
// over the window `over`, and moved wholly into the area.
screen_rect fit_over_window(const screen_rect& wanted, const screen_rect& over, const screen_rect& area);

// The main window's normal rectangle and state.
struct window_placement {
  screen_rect rect;
  bool iconic = false;
  bool maximised = false;
};
inline constexpr screen_rect k_default_window_rect{1, 1, 1000, 700};
inline constexpr screen_rect k_default_window_rect_single{10, 10, 800, 600};
window_placement read_window_placement(const vq::platform::profile_store& profile, const screen_rect& fallback);
bool write_window_placement(vq::platform::profile_store& profile, const window_placement& p);
// "%04d %04d %04d %04d"; a text without four integers gives nothing.
std::string format_window_rect(const screen_rect& r);
std::optional<screen_rect> parse_window_rect(std::string_view text);

// The window's normal (restored) rectangle, as "rect" keeps it: it follows the
// window's moves and sizes only while the window is neither maximised nor
// minimised, so a window closed maximised keeps the place it had before.
class normal_rect_tracker {
 public:
  void reset(const screen_rect& r) { rect_ = r; }
  void follow(const screen_rect& r, bool maximised, bool iconic) {
    if (!maximised && !iconic) rect_ = r;
  }
  const screen_rect& rect() const { return rect_; }

 private:
  screen_rect rect_;
};

// A bar that always floats (clips, colours, size information, nudge).
struct floating_bar_keys {
  const char* name;
  const char* x_key;
  std::int32_t x_default;
  const char* y_key;
  std::int32_t y_default;
  const char* shown_key;
};
inline constexpr std::array<floating_bar_keys, 4> k_floating_bars{{
    {"Clips", "TLx", 740, "TLy", 80, "MShow"},
    {"Color", "CLx", 600, "CLy", 270, "CShow"},
    {"Size", "SzBx", 670, "SzBy", 80, "SizeBarShow"},
    {"Nudge", "NzBx", 600, "NzBy", 80, "NudgeBarShow"},
}};

// A bar that docks at the top or the bottom, or floats.
struct docking_bar_keys {
  const char* name;
  const char* x_key;
  const char* y_key;
  std::int32_t x_default;
  std::int32_t y_default;
  const char* floating_key;
  const char* shown_key;
  const char* side_key;  // null: the main tool bar keeps no side
};
inline constexpr std::array<docking_bar_keys, 4> k_docking_bars{{
    {"Template", "Trx", "Try", 30, 250, "TempFloating", "TShow", "CPTemp2"},
    {"Symbol", "Srx", "Sry", 30, 305, "SymbolFloating", "SShow", "CPSybl2"},
    {"UserItem", "Urx", "Ury", 30, 360, "UserFloating", "UShow", "CurPos"},
    {"Main Toolbar", "Erx", "Ery", 30, 30, "EditFloating", "EShow", nullptr},
}};
inline constexpr std::int32_t k_dock_top = 0x2800, k_dock_bottom = 0x8200;

struct bar_state {
  std::int32_t x = 0, y = 0;
  bool shown = true;
  bool floating = false;
  bool bottom = false;  // docked at the bottom edge
};
// Any stored value but 1 counts as hidden (not floating).
bar_state read_floating_bar(const vq::platform::profile_store& profile, const floating_bar_keys& keys);
// Whether the profile holds a place of the bar's own (false at a first start).
bool floating_bar_placed_before(const vq::platform::profile_store& profile, const floating_bar_keys& keys);
bar_state read_docking_bar(const vq::platform::profile_store& profile, const docking_bar_keys& keys);
void write_floating_bar(vq::platform::profile_store& profile, const floating_bar_keys& keys, const bar_state& s);
// A docked bar writes its side; a floating one leaves the stored side alone.
void write_docking_bar(vq::platform::profile_store& profile, const docking_bar_keys& keys, const bar_state& s);

// The clip bar's size: at least 165 plus the frame allowance each way; stored
// as "rMx2" and "rMy2" (a size of 160 or less is stored as 160).
struct clip_bar_size {
  std::int32_t width = 0, height = 0;
};
clip_bar_size read_clip_bar_size(const vq::platform::profile_store& profile, std::int32_t frame_x, std::int32_t frame_y);
void write_clip_bar_size(vq::platform::profile_store& profile, const clip_bar_size& size);

// A tear-off bar: "<key>" 1 when it floated shown at the last close, "<key> x"
// and "<key> y" its position (defaults 10, 10).
struct tear_off_state {
  bool shown = false;
  std::int32_t x = 10, y = 10;
};
tear_off_state read_tear_off(const vq::platform::profile_store& profile, std::string_view key);
// Shown: the key 1 and the position; not shown: the key 0 (the position stays).
void write_tear_off(vq::platform::profile_store& profile, std::string_view key, const tear_off_state& s);

// The floating bars at their default places, moved so that none covers another: the
// places were made for bars smaller than ours. Taken from the top and from the left,
// a bar that covers one placed before it goes on to the right of that one, or, when
// it would then run past the screen's right edge, back to its own column below that
// one. Rectangles in screen pixels (right and bottom exclusive), in the given order.
// The `fixed` rectangles (the bars docked in the main window) stay where they are
// and are passed like the bars placed before.
std::vector<screen_rect> tile_floating_bars(const std::vector<screen_rect>& wanted, const screen_rect& screen,
                                            const std::vector<screen_rect>& fixed = {});
