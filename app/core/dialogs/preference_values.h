#pragma once
// The application-wide preferences as the Preferences dialog shows them: read from the
// settings in memory and the profile, the factory choice, and OK's writes to both.
#include <array>
#include <cstdint>
#include <ctime>

struct preference_values {
  std::int32_t zoom = 300;  // "Zoom", a percentage of the list
  bool anti_aliasing_off = false;
  bool western = true;
  bool keep_selection = true;
  bool confirm_delete = true;  // "Check"
  bool alert_diff_format = false;
  bool check_missing_font = true;
  bool auto_save_when_suspended = false;
  bool auto_recover = false;
  bool notify_updates = true;

  // What the dialog shows when it opens.
  static preference_values current();
  // "&Factory Setting".
  static preference_values factory() { return {}; }
  // OK: every value to the profile and to the settings in memory. Turning the update
  // notice on makes the last check 30 days older than `now`, so the next check is due.
  void store(std::time_t now) const;
};

// The zoom list of "View rate for New Window:".
inline constexpr std::array<std::int32_t, 9> k_preference_zooms{100, 150, 200, 300, 400, 600, 800, 1600, 3200};
// The entry of a stored zoom; "300%" for one not in the list.
std::int32_t preference_zoom_index(std::int32_t zoom);
