/*
 * Moves the application-wide preferences between a plain value record and two stores, the profile
 * and the user settings in memory. current() takes zoom, delete confirmation and auto recovery
 * from the profile and the rest from memory, while store() writes back to both. On reading, zoom
 * goes through the fixed list, so a stored number outside it does not reach the record that
 * current() returns.
 */
#include "app/core/dialogs/preference_values.h"

#include "core/services/user_settings.h"
#include "platform/profile_store.h"

namespace {

constexpr std::string_view k_section = "VQSetting";
constexpr std::time_t k_thirty_days = 30 * 24 * 60 * 60;

}  // namespace

std::int32_t preference_zoom_index(std::int32_t zoom) {
  for (std::size_t i = 0; i < k_preference_zooms.size(); ++i) {
    if (k_preference_zooms[i] == zoom) return static_cast<std::int32_t>(i);
  }
  // Index 3 holds 300, so a stored 250 comes out of current() as 300.
  return 3;
}

preference_values preference_values::current() {
  const vq::platform::profile_store& profile = vq::platform::get_profile();
  const user_settings& s = get_user_settings();
  preference_values v;
  v.zoom = k_preference_zooms[static_cast<std::size_t>(preference_zoom_index(profile.get_int(k_section, "Zoom", 300)))];
  v.confirm_delete = profile.get_int(k_section, "Check", 1) != 0;
  v.auto_recover = profile.get_int(k_section, "CheckAutoRecover2", 0) != 0;
  // Just 3 means off; store() writes 2 for on, and other values read as on too.
  v.anti_aliasing_off = s.AntiAliasingOFF == 3;
  v.western = s.Western != 0;
  v.keep_selection = s.KeepSelection != 0;
  v.alert_diff_format = s.AlertDiffFormat != 0;
  v.check_missing_font = s.CheckMissingFont != 0;
  v.auto_save_when_suspended = s.AutoSaveWhenSuspended != 0;
  v.notify_updates = s.AutoCheckUpdate2 != 0;
  return v;
}

void preference_values::store(std::time_t now) const {
  vq::platform::profile_store& profile = vq::platform::get_profile();
  user_settings& s = get_user_settings();
  profile.write_int(k_section, "Zoom", zoom);
  profile.write_int(k_section, "Check", confirm_delete ? 1 : 0);
  s.AntiAliasingOFF = anti_aliasing_off ? 3 : 2;
  profile.write_int(k_section, "AntiAliasingOFF", s.AntiAliasingOFF);
  set_user_setting(&user_settings::Western, western ? 1 : 0);
  profile.write_int(k_section, "CheckAutoRecover2", auto_recover ? 1 : 0);
  set_user_setting(&user_settings::AlertDiffFormat, alert_diff_format ? 1 : 0);
  set_user_setting(&user_settings::KeepSelection, keep_selection ? 1 : 0);
  set_user_setting(&user_settings::AutoSaveWhenSuspended, auto_save_when_suspended ? 1 : 0);
  set_user_setting(&user_settings::CheckMissingFont, check_missing_font ? 1 : 0);
  // Has to run before AutoCheckUpdate2 is written below, since the old value 0 is what shows that
  // the notice is being turned on. With it already on, the last check time stays.
  if (notify_updates && s.AutoCheckUpdate2 == 0) {
    const std::time_t then = now - k_thirty_days;
    std::tm local{};
    localtime_r(&then, &local);
    // tm counts years from 1900 and months from 0, so both are shifted to calendar numbers.
    s.LastCheckUpdate2 = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                          local.tm_sec};
    profile.write_string(k_section, "LastCheckUpdate2", format_last_check_time(s.LastCheckUpdate2));
  }
  set_user_setting(&user_settings::AutoCheckUpdate2, notify_updates ? 1 : 0);
}
