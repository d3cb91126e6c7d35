// Start-up settings: the two modes' profiles, the update-check time, the palette scale.
#include "app/core/settings/app_settings.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/services/import_export_options.h"
#include "core/services/run_state.h"
#include "core/services/user_settings.h"
#include "platform/profile_store.h"
#include "tests/app_core/app_fixture.h"

namespace {

using vq::test::AppCoreTest;
using Settings = AppCoreTest;

// Profile values are written first, then load_application_settings copies them into the user
// settings, run state and export switches that the tests read back. A value written after a load
// stays unseen there until the next load, while the rate getters at the end read the profile when
// called. The first test switches stores with select_profile_for_mode, which has to come before
// the load that should use that store.
TEST_F(Settings, NormalAndHostModeKeepTheirValuesApart) {
  select_profile_for_mode(false);
  ASSERT_TRUE(vq::platform::get_profile().write_int("VQSetting", "SBound", 1));
  select_profile_for_mode(true);
  load_application_settings();
  EXPECT_EQ(get_user_settings().SBound, 0);  // a fresh host-mode profile: the default
  // Host mode now holds an explicit 0. Normal mode must still load its own 1 afterwards, so
  // neither write may reach the other profile.
  ASSERT_TRUE(vq::platform::get_profile().write_int("VQSetting", "SBound", 0));
  select_profile_for_mode(false);
  load_application_settings();
  EXPECT_EQ(get_user_settings().SBound, 1);
}

TEST_F(Settings, LastUpdateCheckTimeFallsBackToNow) {
  const vq::platform::local_time now{2026, 12, 12, 4, 5, 6};  // the fake clock
  struct row {
    const char* text;
    vq::platform::local_time want;
  };
  // Text is read month first and needs no zero padding, but it must give six numbers that form a
  // real date. "13/01/2025" fails because 13 is taken as the month; a text that fails yields the
  // clock's time, not a partly filled one.
  const row rows[] = {
      {"03/15/2025 10:20:30", {2025, 3, 15, 10, 20, 30}},
      {"3/5/2025 1:2:3", {2025, 3, 5, 1, 2, 3}},
      {"02/29/2024 00:00:00", {2024, 2, 29, 0, 0, 0}},  // a leap day
      {"02/29/2025 00:00:00", now},                     // no such day
      {"13/01/2025 00:00:00", now},
      {"01/02/2025 10:20", now},  // five numbers
      {"yesterday", now},
      {"", now},
  };
  for (const row& r : rows) {
    profile->write_string("VQSetting", "LastCheckUpdate2", r.text);
    load_application_settings();
    const vq::platform::local_time got = get_user_settings().LastCheckUpdate2;
    // Both times are compared as formatted text, and the row's input is printed on failure.
    EXPECT_EQ(format_last_check_time(got), format_last_check_time(r.want)) << r.text;
  }
  EXPECT_EQ(format_last_check_time({2025, 3, 5, 1, 2, 3}), "03/05/2025 01:02:03");
}

TEST_F(Settings, ZoomModePalettesTakeAtMostTwoHundredPercent) {
  struct row {
    std::int32_t view_type;
    std::int32_t stored;
    std::int32_t want;
  };
  // The cap depends on the view type: with type 0 a stored 300 becomes 200 and 150 stays, while
  // type 1 keeps 300.
  const row rows[] = {{0, 300, 200}, {1, 300, 300}, {0, 150, 150}};
  for (const row& r : rows) {
    profile->write_int("VQSetting", "PaletteViewType", r.view_type);
    profile->write_int("VQSetting", "PaletteIconWin2", r.stored);
    profile->write_int("VQSetting", "PaletteIconList2", r.stored);
    load_application_settings();
    EXPECT_EQ(get_user_settings().PaletteIconWin2, r.want);
    EXPECT_EQ(get_user_settings().PaletteIconList2, r.want);
    // Loading also writes the capped value back to the profile; the -1 default would expose a
    // missing key.
    EXPECT_EQ(profile->get_int("VQSetting", "PaletteIconWin2", -1), r.want);
  }
}

TEST_F(Settings, LoadingArmsTheRunTimeSwitches) {
  // Both switches start out false, so finding them true afterwards proves that the load set them.
  get_user_settings().show_cursor = false;
  get_run_state().alert_newer_format = false;
  profile->write_int("ImpExpOptions", "CompactFormat", 0);
  load_application_settings();
  EXPECT_TRUE(get_user_settings().show_cursor);
  EXPECT_TRUE(get_user_settings().use_application_key);
  EXPECT_TRUE(get_run_state().alert_newer_format);
  EXPECT_FALSE(ceqn_export_mgr::compact_format());
  profile->write_int("ImpExpOptions", "CompactFormat", 1);
  load_application_settings();
  EXPECT_TRUE(ceqn_export_mgr::compact_format());
  // Values read where they are needed, with their defaults.
  EXPECT_EQ(get_copy_rate(), 100);
  EXPECT_EQ(get_export_rate(), 200);
  EXPECT_EQ(is_auto_recover_enabled(), 0);
  EXPECT_EQ(get_zoom_setting(), 300);
  // No load follows this write: get_export_rate goes to the profile itself, so 400 shows at once.
  profile->write_int("VQSetting", "ExportRate", 400);
  EXPECT_EQ(get_export_rate(), 400);
}

}  // namespace
