/*
 * Chooses where the process keeps its settings, then loads them and passes them on to the run
 * state, the native writer and the font list. select_profile_for_mode comes first, so that what is
 * loaded, and any icon scale written back, belongs to the right mode.
 */
#include "app/core/settings/app_settings.h"

#include <memory>

#include "core/native/ceqn_export_mgr.h"
#include "core/services/font_installed.h"
#include "core/services/import_export_options.h"
#include "core/services/run_state.h"
#include "core/services/user_settings.h"
#include "platform/ini_profile_store.h"
#include "platform/profile_store.h"

namespace {

// In zoom mode the palettes have no 300 percent icons.
constexpr std::int32_t k_zoom_mode_largest_scale = 200;
constexpr std::int32_t k_scaled_icon_largest = 300;

// Takes a pointer to member so that one body serves both icon settings; only exactly 300 changes,
// and 100 or 200 stays.
void cap_icon_scale(user_setting_field field) {
  if (get_user_settings().*field == k_scaled_icon_largest) {
    set_user_setting(field, k_zoom_mode_largest_scale);
  }
}

}  // namespace

void select_profile_for_mode(bool host_mode) {
  vq::platform::set_profile(std::make_unique<vq::platform::ini_profile_store>(
      host_mode ? vq::platform::k_profile_key_host : vq::platform::k_profile_key_normal));
}

void load_application_settings() {
  reload_user_settings();
  user_settings& settings = get_user_settings();
  // Set after the reload, so that the values just read cannot replace these switches.
  settings.use_application_key = true;
  settings.show_cursor = true;
  app_run_state& run = get_run_state();
  run.alert_older_format = true;
  run.alert_newer_format = true;
  if (settings.PaletteViewType == 0) {
    cap_icon_scale(&user_settings::PaletteIconList2);
    cap_icon_scale(&user_settings::PaletteIconWin2);
  }
  reload_import_export_options();
  // Needs the options reloaded first; any value but 1 turns the compact format off.
  ceqn_export_mgr::set_compact_format(get_import_export_options().CompactFormat == 1);
  load_installed_fonts();
}
