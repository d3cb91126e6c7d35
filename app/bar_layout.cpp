/*
 * Keeps the places and states of the main window and its bars in the profile, and computes
 * rectangles that hold windows on the screen and apart from each other. Each reader fills a plain
 * struct, using defaults for missing values, and the matching writer stores it under the same
 * keys. Bar positions come back as stored; bounding them is a separate step through the clamp
 * functions. The geometry works on numbers alone and moves no window.
 */
#include "app/bar_layout.h"

#include <algorithm>
#include <string>

#include "platform/number_format.h"
#include "platform/profile_store.h"

namespace {

constexpr std::string_view k_window_section = "window size";
constexpr std::string_view k_settings = "VQSetting";

}  // namespace

screen_rect floating_bar_bounds(std::int32_t x, std::int32_t y, std::int32_t cx, std::int32_t cy) {
  // A screen of 1920 by 1080 at the origin gives {0, 5, 1870, 1010}.
  return {x, y + 5, x + cx - 50, y + 5 + cy - 75};
}

std::int32_t clamp_to_bounds_x(std::int32_t x, const screen_rect& b) {
  // The outer max lets the left bound win when a very small screen puts right before left, a case
  // std::clamp does not allow.
  return std::max(b.left, std::min(x, b.right));
}

std::int32_t clamp_to_bounds_y(std::int32_t y, const screen_rect& b) {
  return std::max(b.top, std::min(y, b.bottom));
}

std::string format_window_rect(const screen_rect& r) {
  // Four digits are a minimum width, not a limit: 1, 1, 1000, 700 becomes "0001 0001 1000 0700",
  // and larger values simply take more room.
  return vq::platform::format_printf("%04d %04d %04d %04d", r.left, r.top, r.right, r.bottom);
}

std::optional<screen_rect> parse_window_rect(std::string_view text) {
  std::int64_t v[4];
  std::size_t at = 0;
  for (std::int64_t& value : v) {
    while (at < text.size() && text[at] == ' ') ++at;
    const std::size_t used = vq::platform::parse_int64_prefix(text.substr(at), value);
    // The range check keeps the later casts to 32 bits lossless. Text after the fourth number is
    // ignored, and the order of the edges is not checked.
    if (used == 0 || value < -100000 || value > 100000) return std::nullopt;
    at += used;
  }
  return screen_rect{static_cast<std::int32_t>(v[0]), static_cast<std::int32_t>(v[1]),
                     static_cast<std::int32_t>(v[2]), static_cast<std::int32_t>(v[3])};
}

window_placement read_window_placement(const vq::platform::profile_store& profile, const screen_rect& fallback) {
  window_placement p;
  // The fallback replaces the rectangle as a whole; a partly readable text contributes no
  // coordinates.
  p.rect = parse_window_rect(profile.get_string(k_window_section, "rect", "")).value_or(fallback);
  p.iconic = profile.get_int(k_window_section, "icon", 0) == 1;
  p.maximised = profile.get_int(k_window_section, "max", 0) == 1;
  return p;
}

bool write_window_placement(vq::platform::profile_store& profile, const window_placement& p) {
  // The chain stops at the first failed write, leaving the later keys as they were; true means all
  // three were written.
  return profile.write_string(k_window_section, "rect", format_window_rect(p.rect)) &&
         profile.write_int(k_window_section, "icon", p.iconic ? 1 : 0) &&
         profile.write_int(k_window_section, "max", p.maximised ? 1 : 0);
}

bar_state read_floating_bar(const vq::platform::profile_store& profile, const floating_bar_keys& k) {
  bar_state s;
  s.x = profile.get_int(k_settings, k.x_key, k.x_default);
  s.y = profile.get_int(k_settings, k.y_key, k.y_default);
  s.shown = profile.get_int(k_settings, k.shown_key, 1) == 1;
  s.floating = true;
  return s;
}

bool floating_bar_placed_before(const vq::platform::profile_store& profile, const floating_bar_keys& k) {
  // Two different defaults give the same answer only when the value is stored.
  return profile.get_int(k_settings, k.x_key, 0) == profile.get_int(k_settings, k.x_key, 1);
}

bar_state read_docking_bar(const vq::platform::profile_store& profile, const docking_bar_keys& k) {
  bar_state s;
  s.x = profile.get_int(k_settings, k.x_key, k.x_default);
  s.y = profile.get_int(k_settings, k.y_key, k.y_default);
  s.shown = profile.get_int(k_settings, k.shown_key, 1) == 1;
  s.floating = profile.get_int(k_settings, k.floating_key, 0) == 1;
  // The null test comes first because the main tool bar has no side key. Any stored side other
  // than k_dock_bottom counts as top.
  s.bottom = k.side_key && profile.get_int(k_settings, k.side_key, k_dock_top) == k_dock_bottom;
  return s;
}

void write_floating_bar(vq::platform::profile_store& profile, const floating_bar_keys& k, const bar_state& s) {
  profile.write_int(k_settings, k.shown_key, s.shown ? 1 : 0);
  profile.write_int(k_settings, k.x_key, s.x);
  profile.write_int(k_settings, k.y_key, s.y);
}

void write_docking_bar(vq::platform::profile_store& profile, const docking_bar_keys& k, const bar_state& s) {
  profile.write_int(k_settings, k.x_key, s.x);
  profile.write_int(k_settings, k.y_key, s.y);
  profile.write_int(k_settings, k.shown_key, s.shown ? 1 : 0);
  profile.write_int(k_settings, k.floating_key, s.floating ? 1 : 0);
  if (k.side_key && !s.floating) profile.write_int(k_settings, k.side_key, s.bottom ? k_dock_bottom : k_dock_top);
}

clip_bar_size read_clip_bar_size(const vq::platform::profile_store& profile, std::int32_t frame_x,
                                 std::int32_t frame_y) {
  // The reading minimum includes the frame and is higher than the writing one: with a frame
  // allowance of 8, a stored 160 comes back as 173.
  const std::int32_t min_w = 165 + frame_x, min_h = 165 + frame_y;
  return {std::max(profile.get_int(k_settings, "rMx2", min_w), min_w),
          std::max(profile.get_int(k_settings, "rMy2", 550), min_h)};
}

void write_clip_bar_size(vq::platform::profile_store& profile, const clip_bar_size& size) {
  profile.write_int(k_settings, "rMx2", std::max(size.width, 160));
  profile.write_int(k_settings, "rMy2", std::max(size.height, 160));
}

tear_off_state read_tear_off(const vq::platform::profile_store& profile, std::string_view key) {
  const std::string k(key);
  tear_off_state s;
  s.shown = profile.get_int(k_settings, k, 0) == 1;
  s.y = profile.get_int(k_settings, k + " y", 10);
  s.x = profile.get_int(k_settings, k + " x", 10);
  return s;
}

void write_tear_off(vq::platform::profile_store& profile, std::string_view key, const tear_off_state& s) {
  const std::string k(key);
  profile.write_int(k_settings, k, s.shown ? 1 : 0);
  if (!s.shown) return;
  profile.write_int(k_settings, k + " x", s.x);
  profile.write_int(k_settings, k + " y", s.y);
}

namespace {

bool overlap(const screen_rect& a, const screen_rect& b) {
  // The strict comparisons let rectangles share an edge, so a bar moved exactly to another's right
  // or bottom edge no longer hits it.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

screen_rect moved_to(const screen_rect& r, std::int32_t left, std::int32_t top) {
  return {left, top, left + r.right - r.left, top + r.bottom - r.top};
}

}  // namespace

std::vector<screen_rect> tile_floating_bars(const std::vector<screen_rect>& wanted, const screen_rect& screen,
                                            const std::vector<screen_rect>& fixed) {
  // Indices are sorted instead of rectangles, so each result can go back to its place in the
  // caller's order. The stable sort keeps bars with equal corners in the given order.
  std::vector<std::size_t> order(wanted.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return wanted[a].top != wanted[b].top ? wanted[a].top < wanted[b].top : wanted[a].left < wanted[b].left;
  });
  std::vector<screen_rect> out = wanted;
  std::vector<screen_rect> placed = fixed;
  for (const std::size_t i : order) {
    screen_rect r = wanted[i];
    // Each move passes a placed bar to its right or below it: a few rounds suffice.
    for (std::size_t round = 0; round <= 2 * placed.size() + 1; ++round) {
      // The search restarts over all placed bars each round, since a move away from one may land
      // on another.
      const auto hit = std::find_if(placed.begin(), placed.end(), [&](const screen_rect& p) { return overlap(p, r); });
      if (hit == placed.end()) break;
      const screen_rect right = moved_to(r, hit->right, r.top);
      // Against a placed {0, 0, 600, 100} on a screen ending at 1000, {100, 50, 500, 150} moves
      // right to {600, 50, 1000, 150}. A bar 500 wide would end at 1100, so it goes below instead,
      // to {100, 100, 600, 200}.
      r = right.right <= screen.right ? right : moved_to(r, wanted[i].left, hit->bottom);
    }
    placed.push_back(r);
    out[i] = r;
  }
  return out;
}

screen_rect fit_over_window(const screen_rect& wanted, const screen_rect& over, const screen_rect& area) {
  // Capping the size first keeps the upper limits of the clamps below from falling under the lower
  // ones. In an area of 1000 by 800, a wanted 1200 by 400 becomes 900 by 400; centred over {100,
  // 100, 500, 300} its left would be -150, which is clamped to 0.
  const std::int32_t width = std::min(wanted.right - wanted.left, (area.right - area.left) * 9 / 10);
  const std::int32_t height = std::min(wanted.bottom - wanted.top, (area.bottom - area.top) * 9 / 10);
  const std::int32_t left = std::clamp((over.left + over.right - width) / 2, area.left, area.right - width);
  const std::int32_t top = std::clamp((over.top + over.bottom - height) / 2, area.top, area.bottom - height);
  return {left, top, left + width, top + height};
}
