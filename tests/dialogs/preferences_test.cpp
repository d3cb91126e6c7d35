/*
 * Checks the preference values as a dialog would use them: current() reads them, the fields are
 * changed, and store() writes them to the profile and to the settings in memory. store() takes the
 * present time as an argument because switching update notices on also writes a last-check time.
 * Stored numbers need not match the flags one to one.
 */
#include "app/core/dialogs/preference_values.h"
#include "tests/dialogs/dialogs_fixture.h"

namespace vq::test {
namespace {

using PreferencesTest = DialogModelTest;

TEST_F(PreferencesTest, UnlistedZoomShowsAndWrites300) {
  profile->write_int("VQSetting", "Zoom", 250);
  const preference_values v = preference_values::current();
  // 250 is not a listed zoom and is corrected on reading, so storing without any change still
  // rewrites the profile to 300.
  EXPECT_EQ(v.zoom, 300);
  v.store(std::time(nullptr));
  EXPECT_EQ(stored("Zoom"), 300);
  EXPECT_EQ(preference_zoom_index(1600), 7);
}

TEST_F(PreferencesTest, OkWritesProfileAndMemory) {
  preference_values v = preference_values::current();
  v.anti_aliasing_off = true;
  v.western = false;
  v.keep_selection = false;
  v.confirm_delete = false;
  v.auto_recover = true;
  v.check_missing_font = false;
  v.store(std::time(nullptr));
  // The flag is stored as 3 and not as 1, so code reading the entry must not compare it with 1.
  EXPECT_EQ(stored("AntiAliasingOFF"), 3);
  EXPECT_EQ(get_user_settings().AntiAliasingOFF, 3);
  EXPECT_EQ(stored("Western"), 0);
  EXPECT_EQ(get_user_settings().Western, 0);
  EXPECT_EQ(stored("KeepSelection"), 0);
  // This entry belongs to confirm_delete; its name does not tell.
  EXPECT_EQ(stored("Check"), 0);
  EXPECT_EQ(stored("CheckAutoRecover2"), 1);
  EXPECT_EQ(get_user_settings().CheckMissingFont, 0);
  const preference_values again = preference_values::current();
  EXPECT_TRUE(again.anti_aliasing_off);
  EXPECT_FALSE(again.western);
  EXPECT_FALSE(again.confirm_delete);
  EXPECT_TRUE(again.auto_recover);
}

TEST_F(PreferencesTest, TurningUpdateNoticeOnMakesACheckDue) {
  // Notices are on by default, so they are switched off first to get the change from off to on.
  set_user_setting(&user_settings::AutoCheckUpdate2, 0);
  std::tm day{};
  day.tm_year = 2026 - 1900;
  day.tm_mon = 2;  // 31 March 2026, noon
  day.tm_mday = 31;
  day.tm_hour = 12;
  // A negative value lets mktime work out whether summer time applies on that day.
  day.tm_isdst = -1;
  const std::time_t now = std::mktime(&day);
  preference_values v = preference_values::current();
  EXPECT_FALSE(v.notify_updates);
  v.notify_updates = true;
  v.store(now);
  // The time written lies 30 days before now: 31 March at noon becomes 1 March at noon, which
  // makes the next check due.
  EXPECT_EQ(profile->get_string("VQSetting", "LastCheckUpdate2", ""), "03/01/2026 12:00:00");
  EXPECT_EQ(stored("AutoCheckUpdate2"), 1);
  // Already on: the time stays.
  profile->write_string("VQSetting", "LastCheckUpdate2", "keep");
  v.store(now);
  EXPECT_EQ(profile->get_string("VQSetting", "LastCheckUpdate2", ""), "keep");
}

TEST_F(PreferencesTest, FactoryColumn) {
  const preference_values f = preference_values::factory();
  EXPECT_EQ(f.zoom, 300);
  EXPECT_FALSE(f.anti_aliasing_off);
  EXPECT_TRUE(f.western);
  EXPECT_TRUE(f.keep_selection);
  EXPECT_TRUE(f.confirm_delete);
  EXPECT_FALSE(f.alert_diff_format);
  EXPECT_TRUE(f.check_missing_font);
  EXPECT_FALSE(f.auto_save_when_suspended);
  EXPECT_FALSE(f.auto_recover);
  EXPECT_TRUE(f.notify_updates);
}

}  // namespace
}  // namespace vq::test
