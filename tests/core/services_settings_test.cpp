/*
 * Checks how settings travel between a profile store and the records the program keeps in memory,
 * and what two of their users do with them: the grey colour filter and the lookup of the
 * style-sets folder. Each test writes keys straight into an in-memory store and then asks the
 * ordinary getters. Those records are loaded once and kept, so a key written after the first read
 * shows only after a reload or a direct read of that field. The import/export tests at the end run
 * on the same fixture under a second name, and so get the same clean store.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "core/services/display_color.h"
#include "core/services/import_export_options.h"
#include "core/services/user_data_folders.h"
#include "core/services/user_settings.h"
#include "platform/memory_profile_store.h"
#include "platform/paths.h"
#include "tests/support/test_env.h"

namespace {

using vq::platform::memory_profile_store;

// Every test starts from an empty in-memory profile and an unloaded settings record.
class UserSettings : public ::testing::Test {
 protected:
  // The store goes in first and the two records are dropped after it, so the first getter call in
  // a test has to load from the new store.
  void SetUp() override {
    // The cast relies on set_profile returning the very object it was handed. Ownership moves to
    // the platform layer here.
    store_ = &static_cast<memory_profile_store&>(
        vq::platform::set_profile(std::make_unique<memory_profile_store>()));
    reset_user_settings();
    reset_import_export_options();
  }
  // Both records are dropped along with the profile, otherwise values loaded in this test would
  // still be in memory for the next one.
  void TearDown() override {
    vq::platform::reset_profile();
    reset_user_settings();
    reset_import_export_options();
  }
  // Borrowed, not owned: usable from SetUp until TearDown resets the profile.
  memory_profile_store* store_ = nullptr;
};

// Ties a member pointer to its key and its default, so one loop can check the value through the
// member and the key through user_setting_key.
struct setting_default {
  user_setting_field field;
  const char* key;
  std::int32_t value;
};

// clang-format off
const setting_default k_defaults[] = {
    {&user_settings::AntiAliasingOFF, "AntiAliasingOFF", 2},
    {&user_settings::CheckMissingFont, "CheckMissingFont", 1},
    {&user_settings::AlertDiffFormat, "AlertDiffFormat", 0},
    {&user_settings::SInsBaseLine, "SInsBaseLine", 0},
    {&user_settings::AutoStyle_Function, "AutoStyle_Function", 1},
    {&user_settings::AutoStyle_Variable, "AutoStyle_Variable", 1},
    {&user_settings::AutoStyle_Number, "AutoStyle_Number", 1},
    {&user_settings::Western, "Western", 1},
    {&user_settings::ralign, "ralign", 0},
    {&user_settings::lopalign, "lopalign", 0},
    {&user_settings::valign, "valign", 2},
    {&user_settings::sbalign, "sbalign", 0},
    {&user_settings::sbalignval, "sbalignval", 0},
    {&user_settings::sbalign1, "sbalign1", 0},
    {&user_settings::sbalign1val, "sbalign1val", 0},
    {&user_settings::sbalign2, "sbalign2", 0},
    {&user_settings::sbalign2val, "sbalign2val", 0},
    {&user_settings::KeepSelection, "KeepSelection", 1},
    {&user_settings::SNestingLevel, "SNestingLevel", 0},
    {&user_settings::SNudgedParts, "SNudgedParts", 0},
    {&user_settings::SColorInGray, "SColorInGray", 0},
    {&user_settings::Space2, "Space2", 5},
    {&user_settings::SpaceShift, "SpaceShift", 6},
    {&user_settings::GoogleEqTooLong, "GoogleEqTooLong", 1},
    {&user_settings::AutoSaveWhenSuspended, "AutoSaveWhenSuspended", 0},
    {&user_settings::AutoCheckUpdate2, "AutoCheckUpdate2", 1},
    {&user_settings::PaletteViewType, "PaletteViewType", 1},
};
// clang-format on

TEST_F(UserSettings, DefaultsWhenNothingIsStored) {
  const user_settings& s = get_user_settings();
  for (const auto& d : k_defaults) {
    EXPECT_EQ(s.*d.field, d.value) << d.key;
    EXPECT_EQ(user_setting_key(d.field), d.key);
  }
  // These four are not rows of the table, so they are checked by hand.
  EXPECT_EQ(s.PaletteIconList2, 100);
  EXPECT_EQ(s.PaletteIconWin2, 150);
  EXPECT_TRUE(s.use_application_key);
  EXPECT_TRUE(s.show_cursor);
}

TEST_F(UserSettings, StoredValuesAreLoaded) {
  // Each key gets a value that differs from its default: 1 becomes 0, and 0, 2, 5 or 6 becomes 1.
  // A field that ignored the store would therefore fail. The writes must come before the first
  // getter call, which loads the record.
  for (const auto& d : k_defaults) store_->write_int("VQSetting", d.key, d.value == 1 ? 0 : 1);
  const user_settings& s = get_user_settings();
  for (const auto& d : k_defaults) EXPECT_EQ(s.*d.field, d.value == 1 ? 0 : 1) << d.key;
}

TEST_F(UserSettings, TogglesWriteBack) {
  // The toggle returns the new value, here 0 to 1 and below 1 to 0. The fallback of -1 in get_int
  // tells a key that was never written from a stored 0.
  EXPECT_EQ(toggle_user_setting(&user_settings::SNestingLevel), 1);
  EXPECT_EQ(store_->get_int("VQSetting", "SNestingLevel", -1), 1);
  EXPECT_EQ(toggle_user_setting(&user_settings::AutoStyle_Number), 0);
  EXPECT_EQ(store_->get_int("VQSetting", "AutoStyle_Number", -1), 0);
  EXPECT_TRUE(set_user_setting(&user_settings::ralign, 2));
  // After the reload the values can come only from the store, which proves that they were written
  // and not just kept in memory. The 2 also shows that this setter does not reduce values to 0 or
  // 1.
  reload_user_settings();
  EXPECT_EQ(get_user_settings().ralign, 2);
  EXPECT_EQ(get_user_settings().SNestingLevel, 1);
}

TEST_F(UserSettings, FailedWriteIsReportedButValueApplies) {
  // A read-only store makes the write fail. The caller learns it from the false result, yet the
  // record in memory moves from its default 1 to 0.
  store_->set_read_only(true);
  EXPECT_FALSE(set_user_setting(&user_settings::KeepSelection, 0));
  EXPECT_EQ(get_user_settings().KeepSelection, 0);
}

TEST_F(UserSettings, ReadNowSeesChangedStore) {
  EXPECT_EQ(get_user_settings().valign, 2);
  // This write goes around the record, which has already been loaded with the default 2.
  store_->write_int("VQSetting", "valign", 0);
  EXPECT_EQ(get_user_settings().valign, 2);  // loaded once
  // The direct read returns the stored value and also refreshes the field in the record, as the
  // next line shows.
  EXPECT_EQ(read_user_setting(&user_settings::valign), 0);
  EXPECT_EQ(get_user_settings().valign, 0);
}

TEST_F(UserSettings, GreyFollowsTheSetting) {
  const vq_colorref red = vq_rgb(255, 0, 0);
  // SColorInGray is 0 by default, and then a colour passes through unchanged.
  EXPECT_EQ(filter_display_color(red), red);
  set_user_setting(&user_settings::SColorInGray, 1);
  // The expected greys follow the weights 0.30, 0.59 and 0.11 for red, green and blue, with the
  // fraction cut off. White is the delicate row: a floating-point sum a hair below 255 would be
  // cut to 254.
  const std::pair<vq_colorref, std::uint8_t> cases[] = {
      {red, 76},                      // 76.5 truncated
      {vq_rgb(0, 255, 0), 150},       // 150.45
      {vq_rgb(0, 0, 255), 28},        // 28.05
      {vq_rgb(255, 255, 255), 255},   // exactly 255, never 254
      {vq_rgb(0, 0, 0), 0},
      {vq_rgb(10, 20, 30), 18},       // 3 + 11.8 + 3.3 = 18.1
  };
  for (const auto& [color, grey] : cases) {
    const vq_colorref g = filter_display_color(color);
    EXPECT_EQ(vq_get_r(g), grey) << std::hex << color;
    EXPECT_EQ(vq_get_g(g), grey);
    EXPECT_EQ(vq_get_b(g), grey);
  }
}

TEST_F(UserSettings, StyleSetsFolderIsCreatedInUserData) {
  const auto folder = get_style_sets_folder();
  EXPECT_EQ(folder, vq::platform::documents_dir() / "Velmorant Equation Editor" / "VelmorantPro" /
                        "Velmorant User Data v7" / "StyleSets");
  // The getter creates the folder as a side effect; nothing in this test makes it beforehand.
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(UserSettings, StyleSetsFolderOption) {
  const auto own = vq::test::sandbox_dir() / "my style sets";
  // The folder has to exist before the loop, since a path to a missing folder is refused and the
  // first row would fall back.
  std::filesystem::create_directories(own);
  const auto user_data = get_user_data_folder() / "StyleSets";
  // The first row is the one that is accepted, and each later row breaks a single condition. "/"
  // is an existing folder, so only its length can rule it out.
  struct {
    std::int32_t use;
    std::string path;
    std::filesystem::path want;
  } const cases[] = {
      {1, own.string(), own},
      {0, own.string(), user_data},                          // option off
      {1, (own / "missing").string(), user_data},            // folder does not exist
      {1, "/", user_data},                                   // two characters or fewer
      {2, own.string(), user_data},                          // switch on only for 1
  };
  for (const auto& c : cases) {
    store_->write_int("ImpExpOptions", "UseDefaultPathStyleSet", c.use);
    store_->write_string("ImpExpOptions", "DefaultPathStyleSet", c.path);
    // The folder lookup works from the loaded options record, so without this reload every row
    // would be judged by the options of the first.
    reload_import_export_options();
    EXPECT_EQ(get_style_sets_folder(), c.want) << c.use << " " << c.path;
  }
}

TEST_F(UserSettings, StyleSetsFolderEmptyWhenItCannotBeMade) {
  // The Documents "folder" is a file: nothing can be created below it.
  const auto blocker = vq::test::sandbox_dir() / "not a folder";
  // The temporary stream closes at the end of this statement, so the file is on disk before the
  // lookup runs.
  std::ofstream(blocker) << "x";
  const char* old = std::getenv("XDG_DOCUMENTS_DIR");
  // A copy is needed because the pointer from getenv may no longer be valid once setenv has
  // changed the variable.
  const std::string saved = old != nullptr ? old : "";
  ::setenv("XDG_DOCUMENTS_DIR", blocker.c_str(), 1);
  // Failure is reported as an empty path, so callers have to test for it before appending a file
  // name.
  EXPECT_TRUE(get_style_sets_folder().empty());
  ::setenv("XDG_DOCUMENTS_DIR", saved.c_str(), 1);
}

}  // namespace

namespace {

using ImportExportOptions = UserSettings;

TEST_F(ImportExportOptions, DefaultsSwitchRuleAndSixteenBitValues) {
  const import_export_options& fresh = get_import_export_options();
  EXPECT_EQ(fresh.CompactFormat, 1);
  EXPECT_EQ(fresh.EPSIncludeTIFF, 1);
  EXPECT_EQ(fresh.MathMLImpAllMathtags, 1);
  EXPECT_EQ(fresh.MathMLExpFormat, 2);
  EXPECT_EQ(fresh.ClipboardTextIdx, 2);
  EXPECT_EQ(fresh.UserDefineNameFormatSaveAs, "{DOCNAME}");
  EXPECT_EQ(fresh.SpeechDefaultLink, k_default_speech_link);
  EXPECT_EQ(fresh.DefaultPathStyleSet, vq::platform::documents_dir().string());

  // Only a stored 1 turns a switch on; 2 and -1 count as off. EPSIncludeTIFF is on by default, so
  // its zeros also show that a stored value wins over the default.
  const std::pair<std::int32_t, std::int32_t> switches[] = {{1, 1}, {2, 0}, {-1, 0}, {0, 0}};
  for (const auto& [stored, on] : switches) {
    store_->write_int("ImpExpOptions", "UseDefaultPathStyleSet", stored);
    store_->write_int("ImpExpOptions", "EPSIncludeTIFF", stored);
    reload_import_export_options();
    EXPECT_EQ(get_import_export_options().UseDefaultPathStyleSet, on) << stored;
    EXPECT_EQ(get_import_export_options().EPSIncludeTIFF, on) << stored;
  }
  // 16-bit values keep the low 16 bits and are not reduced to 0 or 1.
  store_->write_int("ImpExpOptions", "MathSpeechUseLink", 65538);
  store_->write_int("ImpExpOptions", "AsciiMathDelimiter", 3);
  reload_import_export_options();
  // 65538 is 65536 + 2, so 2 is left. The switch rule above would have given 0.
  EXPECT_EQ(get_import_export_options().MathSpeechUseLink, 2);
  EXPECT_EQ(get_import_export_options().AsciiMathDelimiter, 3);
}

TEST_F(ImportExportOptions, SaveThenLoadGivesTheSameRecord) {
  import_export_options o;
  // Loading from the empty store first gives every option its default, so the record is complete
  // before single fields are changed.
  o.load(*store_);
  // Two separate bits, 2 and 64, have to come back together as 66.
  o.LaTeXExpPackages = 2 | 64;
  o.ConvertFileMacroFormat = "{DOCNAME}-{#}";
  o.MathMLImpTexAnno = 1;
  o.DefaultPathSaveAs = "/srv/eq";
  // Where the Convert dialog was left.
  o.ConvertFileSaveAsType = 8;
  o.ConvertFileNamingMode = 1;
  o.ConvertFileReadType = 14;
  o.ConvertFileFolder = "/srv/in";
  ASSERT_TRUE(o.save(*store_));
  // A second record, filled only from the store, so that nothing can pass by staying in memory.
  import_export_options back;
  back.load(*store_);
  EXPECT_EQ(back.LaTeXExpPackages, 66);
  EXPECT_EQ(back.ConvertFileMacroFormat, "{DOCNAME}-{#}");
  EXPECT_EQ(back.MathMLImpTexAnno, 1);
  EXPECT_EQ(back.DefaultPathSaveAs, "/srv/eq");
  EXPECT_EQ(back.ConvertFileSaveAsType, 8);
  EXPECT_EQ(back.ConvertFileNamingMode, 1);
  EXPECT_EQ(back.ConvertFileReadType, 14);
  EXPECT_EQ(back.ConvertFileFolder, "/srv/in");
  // The same record saved a moment ago; only the refused writes can turn the result to false.
  store_->set_read_only(true);
  EXPECT_FALSE(o.save(*store_));
}

}  // namespace
