// The native header writer, the converter's settings record and the
// process-wide conversion state.
#include <gtest/gtest.h>

#include <memory>

#include "convert/tree/report/conversion_report.h"
#include "convert/tree/settings/CMlInformation.h"
#include "convert/tree/settings/CMlLineString.h"
#include "convert/tree/settings/CMlPreference.h"
#include "convert/tree/settings/conversion_settings.h"
#include "convert/tree/settings/conversion_state.h"
#include "platform/clock_source.h"
#include "platform/fixed_clock_source.h"

namespace {

// 7 March 2026, 09:05 and `second` seconds.
void set_clock_at_second(int second) {
  // Month, day and hour have one digit, so the expected date shows which fields are padded with
  // zeros.
  vq::platform::local_time t;
  t.year = 2026;
  t.month = 3;
  t.day = 7;
  t.hour = 9;
  t.minute = 5;
  t.second = second;
  vq::platform::set_clock(std::make_unique<vq::platform::fixed_clock_source>(t));
}

// The clock and the conversion reports are shared by the whole process. Each test therefore starts
// at second 4 with no reports, and TearDown, which also runs after a failed assertion, puts the
// real clock back for later tests.
class FixedClock : public ::testing::Test {
 protected:
  void SetUp() override {
    set_clock_at_second(4);
    clear_conversion_reports();
  }
  void TearDown() override { vq::platform::reset_clock(); }
};

// Platform 0 is Windows and 1 is Mac. The cases sit on both sides of each step: 199 is rejected
// and 200 accepted, and Windows 371 has 538 as its highest symbol while 372 has 672.
TEST(CreatorVersions, TablesByPlatform) {
  const struct {
    int platform, version;
    bool ok;
    int max_symbol;
    const char* name;
  } cases[] = {
      {0, 199, false, -1, ""},       {0, 200, true, 530, "2, 1, 0"}, {0, 371, true, 538, "2, 1, 0"},
      {0, 372, true, 672, "3, 8, 0"}, {0, 842, true, 715, "5, 7, 0"}, {1, 439, false, -1, ""},
      {1, 440, true, 544, "3, 9, 0"}, {1, 584, true, 672, "4, 0, 0"}, {1, 932, true, 715, "7, 2, 1"},
  };
  for (const auto& c : cases) {
    CMlInformation info;
    EXPECT_EQ(info.SetVersion(c.platform, c.version), c.ok) << c.platform << "/" << c.version;
    EXPECT_EQ(info.GetMaxSymbolNumber(), c.max_symbol) << c.version;
    EXPECT_EQ(info.GetVersionName(), c.name) << c.version;
    // A rejected version is still remembered: 199 comes back as 199, with -1 and an empty name as
    // the signs of failure.
    EXPECT_EQ(info.GetVersion(), c.version);
  }
}

// Parsing collects at most three digits, skips everything else and fills up with zeros: "v8.4"
// gives 8 and 4, so 840, while "10.1.2" gives 1, 0 and 1, so 101, and its last digit is dropped.
// The text itself is kept as it was given.
TEST(CreatorVersions, TextsBothWays) {
  const struct {
    const char* text;
    int version;
  } parse_cases[] = {{"8.42", 842}, {"v8.4", 840}, {"10.1.2", 101}, {"5.7", 570}, {"4", 400}, {"", 0}};
  for (const auto& c : parse_cases) {
    CMlInformation info;
    info.ParseVersion(0, c.text);
    EXPECT_EQ(info.GetVersion(), c.version) << c.text;
    EXPECT_EQ(info.GetVersionText(), c.text);
  }
  const struct {
    int platform, version;
    const char* text;
  } set_cases[] = {{0, 842, "8.42"}, {0, 370, "3.7.0"}, {0, 372, "3.72"}, {1, 440, "4.40"}};
  // The other direction builds the text from the number. It is not always two parts: 370 becomes
  // 3.7.0, but 372 becomes 3.72 and the Mac's 440 becomes 4.40.
  for (const auto& c : set_cases) {
    CMlInformation info;
    info.SetVersion(c.platform, c.version);
    EXPECT_EQ(info.GetVersionText(), c.text) << c.version;
  }
}

// Both blocks get the same default settings, so Win or Mac in the creator line comes from
// SetVersion. The date runs month, day, year, with only the time padded to two digits, and the Mac
// block has an extra \WINLOC line.
TEST_F(FixedClock, InformationBlockByteExact) {
  CMlInformation windows;
  windows.SetVersion(0, 842);
  EXPECT_EQ(windows.GenerateVqf(ImportSettings{}),
            "\\INFORMATION\n{\n\\CREATOR(Velmorant VQF converter Win v8.42)\n\\DATE(3, 7, 2026, 09:05:04)\n"
            "\\EXPLAIN()\n}\n");
  CMlInformation mac;
  mac.SetVersion(1, 570);
  EXPECT_EQ(mac.GenerateVqf(ImportSettings{}),
            "\\INFORMATION\n{\n\\CREATOR(Velmorant VQF converter Mac v5.70)\n\\DATE(3, 7, 2026, 09:05:04)\n"
            "\\WINLOC(100,100,600,800)\n\\EXPLAIN()\n}\n");
}

// The block written last is kept: another second or another version writes another one.
TEST_F(FixedClock, InformationBlockOfEachDateAndVersion) {
  CMlInformation info;
  info.SetVersion(0, 842);
  EXPECT_NE(info.GenerateVqf(ImportSettings{}).find("\\DATE(3, 7, 2026, 09:05:04)"), std::string::npos);
  // Only the clock moves; object and version stay the same, so a kept block chosen by version
  // alone would show the old second.
  set_clock_at_second(5);
  EXPECT_NE(info.GenerateVqf(ImportSettings{}).find("\\DATE(3, 7, 2026, 09:05:05)"), std::string::npos);
  // Now the second stays at 5 and the version changes, so a kept block chosen by date alone would
  // still say v8.42.
  CMlInformation older;
  older.SetVersion(0, 372);
  EXPECT_EQ(older.GenerateVqf(ImportSettings{}),
            "\\INFORMATION\n{\n\\CREATOR(Velmorant VQF converter Win v3.72)\n\\DATE(3, 7, 2026, 09:05:05)\n"
            "\\EXPLAIN()\n}\n");
}

// The line end given to the constructor follows every line, the last one included, and AddCommand
// puts its value in parentheses.
TEST(CMlLineString, LinesAndCommands) {
  CMlLineString lines("\r\n");
  lines.AddLine("a");
  lines.AddCommand("\\K", "v");
  EXPECT_EQ(lines.GetText(), "a\r\n\\K(v)\r\n");
}

// The locale name decides the font, and a locale without an entry gives an empty string, so
// callers need a fallback of their own. For the Japanese Mac font only the length of the name is
// checked.
TEST(DefaultFonts, ByLocaleName) {
  EXPECT_EQ(get_default_font_windows("Japanese_Japan.932"), "MS UI Gothic");
  EXPECT_EQ(get_default_font_windows("Korean_Korea.949"), "GulimChe");
  EXPECT_EQ(get_default_font_mac("Korean_Korea.949"), "AppleMyungjo");
  EXPECT_EQ(get_default_font_mac("Japanese_Japan.932").size(), 19u);
  EXPECT_EQ(get_default_font_windows("C"), "");
  EXPECT_EQ(get_default_font_windows("English_United States.1252"), "");
}

// Version 842 writes the set name, \SUM, \INT and \SHOWBASE; 371 must leave these lines out. Its
// eight styles are loaded all the same, though the block does not list them.
TEST(Preference, SettingBlockOfTheDefaults) {
  CMlPreference windows;
  windows.LoadDefaults(0, 842);
  EXPECT_EQ(windows.GenerateVqf(ImportSettings{}),
            "\\SETTING\n{\n\\SSNAME(User Setting)\n\\CLR(0,Normal Text,1,1,0,0,0,0,1.0)\n\\BKCLR(0)\n\\SUM(2)\n"
            "\\INT(1)\n\\SHOWBASE(0)\n}\n");
  CMlPreference old;
  old.LoadDefaults(0, 371);
  EXPECT_EQ(old.GenerateVqf(ImportSettings{}), "\\SETTING\n{\n\\CLR(0,Normal Text,1,1,0,0,0,0,1.0)\n\\BKCLR(0)\n}\n");
  EXPECT_EQ(old.GetStyles().size(), 8u);
  CMlPreference mac;
  mac.LoadDefaults(1, 440);
  EXPECT_EQ(mac.GetSetNames().front(), "Default Setting");
}

// The second argument says whether a missing colour may be added: with 0 red gives -1, with 1 it
// gets number 128. Asking again finds 128 instead of adding a copy, and the next new colour gets
// 129.
TEST(Preference, ColoursAreFoundOrAdded) {
  CMlPreference p;
  p.LoadDefaults(0, 842);
  EXPECT_EQ(p.FindOrAddColor(0x000000, 0, 0), 0);
  EXPECT_EQ(p.FindOrAddColor(0xFF0000, 0, 0), -1);
  EXPECT_EQ(p.FindOrAddColor(0xFF0000, 1, 0), 128);
  EXPECT_EQ(p.FindOrAddColor(0xFF0000, 1, 0), 128);
  EXPECT_EQ(p.FindOrAddColor(0x00FF00, 1, 0), 129);
  CMlPreference::Color red;
  ASSERT_TRUE(p.GetColorRecord(128, red));
  EXPECT_EQ(red.name, "Color 128");
  uint32_t rgb = 0;
  EXPECT_TRUE(p.GetColor(128, rgb, 0));
  EXPECT_EQ(rgb, 0xFF0000u);
  EXPECT_TRUE(p.GetColor(77, rgb, 0));  // missing: black
  EXPECT_EQ(rgb, 0u);
  // The native reader takes components as 16-bit values: a Windows fraction
  // of 1.0 is written as 65535, so red stays red.
  EXPECT_NE(p.GenerateVqf(ImportSettings{}).find("\\CLR(128,Color 128,1,1,65535,0,0,0,1.0)"), std::string::npos);

  // Mac records hold components from 0 to 65535 and write them unchanged, so full blue appears as
  // 65535 without any scaling.
  CMlPreference mac;
  mac.LoadDefaults(1, 842);
  EXPECT_EQ(mac.FindOrAddColor(0x0000FF, 1, 1), 128);
  EXPECT_TRUE(mac.GetColor(128, rgb, 1));
  EXPECT_EQ(rgb, 0x0000FFu);
  ImportSettings mac_settings;
  mac_settings.Platform = 1;
  EXPECT_NE(mac.GenerateVqf(mac_settings).find("\\CLR(128,Color 128,1,1,0,0,65535,0,1.0)"), std::string::npos);

  CMlPreference out_of_range;
  // 3.5 is cut to 255 and -2 is raised to 0, while 0.5 of 255 is 127.5 and rounds up to 128, which
  // is 0x80.
  out_of_range.AddColor({5, "odd", 3.5, -2, 0.5, 1});
  EXPECT_TRUE(out_of_range.GetColor(5, rgb, 0));
  EXPECT_EQ(rgb, 0xFF0080u);  // components held inside a byte, the nearest one

  // Every byte comes back as itself on both platforms, and so does a byte
  // stored as 16 bits (0xEE as 61166 of 65535), as the native text holds it.
  for (int platform : {0, 1}) {
    CMlPreference each;
    each.LoadDefaults(platform, 842);
    // Grey 0 finds the default black; the other 255 values each add a record, so this also covers
    // a long colour list.
    for (uint32_t b = 0; b < 256; ++b) {
      const uint32_t grey = b << 16 | b << 8 | b;
      EXPECT_TRUE(each.GetColor(each.FindOrAddColor(grey, 1, platform), rgb, platform));
      EXPECT_EQ(rgb, grey) << platform;
    }
  }
  CMlPreference stored;
  // 0xEE is 238, and 238 times 257 is 61166. Divided by 65535 that is exactly 238/255, so the byte
  // must come back unchanged.
  const double ee = 61166.0;
  stored.AddColor({7, "stored", ee / 65535.0, 0, 1, 1});
  EXPECT_TRUE(stored.GetColor(7, rgb, 0));
  EXPECT_EQ(rgb, 0xEE00FFu);
}

// Reads start from shared default records and reuse the block written last:
// neither may carry one read's records into the next.
TEST(Preference, DefaultsAndTheLastBlockAreNotShared) {
  CMlPreference first;
  first.LoadDefaults(0, 842);
  // Taken before red is added, so it can later show that a second read starts from clean defaults.
  const std::string defaults = first.GenerateVqf(ImportSettings{});
  first.FindOrAddColor(0xFF0000, 1, 0);
  const std::string with_red = first.GenerateVqf(ImportSettings{});
  EXPECT_NE(with_red.find("\\CLR(128,Color 128,1,1,65535,0,0,0,1.0)"), std::string::npos);
  ImportSettings mac_settings;
  mac_settings.Platform = 1;  // the same records, their components written as Mac values
  // Only the platform in the settings differs from the call before, so it has to be part of what
  // decides whether the kept block fits. A fraction of 1.0 is written here as 1, not as 65535.
  EXPECT_NE(first.GenerateVqf(mac_settings).find("\\CLR(128,Color 128,1,1,1,0,0,0,1.0)"), std::string::npos);
  CMlPreference second;
  second.LoadDefaults(0, 842);
  EXPECT_EQ(second.GetColors().size(), 1u);
  EXPECT_EQ(second.GenerateVqf(ImportSettings{}), defaults);
  // The block written last now belongs to the second record, so the first must write its own
  // again, with red in it.
  EXPECT_EQ(first.GenerateVqf(ImportSettings{}), with_red);
}

// Fonts follow the same find or add rule as colours, but are numbered from 0. Looking up Arial
// again after Symbol was added must still give 0.
TEST(Preference, FontsAndStyles) {
  CMlPreference p;
  p.LoadDefaults(0, 842);
  EXPECT_EQ(p.FindOrAddFont("Arial", 0), -1);
  EXPECT_EQ(p.FindOrAddFont("Arial", 1), 0);
  EXPECT_EQ(p.FindOrAddFont("Symbol", 1), 1);
  EXPECT_EQ(p.FindOrAddFont("Arial", 1), 0);
  EXPECT_TRUE(p.HasFontIndex(1));
  CMlPreference::Style style;
  ASSERT_TRUE(p.GetStyle(3, style));
  EXPECT_EQ(style.font_name, "VQa Greek");
  EXPECT_EQ(style.flags, 4);
  // Style 17 is set to Arial first, so the check proves that SetTextStyleFont replaces the font of
  // an existing style.
  p.AddStyle({17, "Arial", 0});
  p.SetTextStyleFont(0, 842);
  ASSERT_TRUE(p.GetStyle(17, style));
  EXPECT_EQ(style.font_name, "Times New Roman");
  EXPECT_FALSE(p.GetStyle(11, style));
}

TEST(Preference, FontSizesAndUnits) {
  // Needed because the check for error code 0 below would otherwise see an error left by an
  // earlier test.
  clear_conversion_reports();
  CMlPreference p;
  p.LoadDefaults(0, 842);
  double size = 0;
  std::string unit;
  EXPECT_TRUE(p.GetFontSize(0, size, unit));
  EXPECT_EQ(size, 12);
  EXPECT_EQ(unit, "pt");
  EXPECT_TRUE(p.GetFontSize(1, size, unit));
  EXPECT_EQ(size, 50);
  EXPECT_EQ(unit, "%");
  // A known size with an unknown unit code, 9. The call fails but sets the unit to pt, which the
  // "%" from the previous call makes visible. A missing size, as with 33 below, is reported as
  // error 3 instead.
  p.AddSize({20, 9, 3});
  EXPECT_FALSE(p.GetFontSize(20, size, unit));
  EXPECT_EQ(unit, "pt");
  EXPECT_EQ(CMlError::GetInstance().GetCode(), 0);  // an odd unit is not reported
  EXPECT_FALSE(p.GetFontSize(33, size, unit));
  EXPECT_EQ(CMlError::GetInstance().GetCode(), 3);
  EXPECT_EQ(CMlError::GetInstance().GetLocation(), "CMlPreference::GetFontSize");
}

TEST(Preference, LatexSizeCommands) {
  // Holds nothing but size 0, in points, so the document size depends on that single value.
  auto document_of = [](double size0) {
    CMlPreference p;
    p.AddSize({0, 2, size0});
    p.SetLatexDocumentSize();
    return p;
  };
  // LaTeX's standard classes know 10, 11 and 12 points. Sizes outside that range go to the nearest
  // end, 10.6 rounds to 11, and a record without size 0 gets 11.
  EXPECT_EQ(document_of(9).GetLatexDocumentSize(), 10);
  EXPECT_EQ(document_of(10.6).GetLatexDocumentSize(), 11);
  EXPECT_EQ(document_of(14).GetLatexDocumentSize(), 12);
  CMlPreference missing;
  missing.SetLatexDocumentSize();
  EXPECT_EQ(missing.GetLatexDocumentSize(), 11);

  CMlPreference p = document_of(10);
  EXPECT_EQ(p.GetLatexSizeCommand(10), "\\normalsize");
  EXPECT_EQ(p.GetLatexSizeCommand(4.4), "\\tiny");
  EXPECT_EQ(p.GetLatexSizeCommand(30), "\\Huge");
  // In a 10 point document \large is 12 points, yet 11.4 stays \normalsize, so the choice is not
  // simply the nearest size.
  EXPECT_EQ(p.GetLatexSizeCommand(11.4), "\\normalsize");
  EXPECT_EQ(p.GetScriptStyleCommand(6), "\\scriptscriptstyle");
  EXPECT_EQ(p.GetScriptStyleCommand(8), "\\scriptstyle");
  EXPECT_EQ(p.GetScriptStyleCommand(12), "");
  double points = 0;
  // The result is the number of characters used, 6 for \large starting at position 1, and 0 means
  // no command there. That holds for a longer name such as \largex and for a start beyond the end
  // of the text.
  EXPECT_EQ(p.ParseLatexSizeCommand("x\\large y", 1, points), 6);
  EXPECT_EQ(points, 12);
  EXPECT_EQ(p.MatchLatexSize("\\largex", 0, points), 0);
  EXPECT_EQ(p.ParseLatexSizeCommand("\\Huge", 0, points), 5);
  EXPECT_EQ(points, 25);
  EXPECT_EQ(p.ParseLatexSizeCommand("ab", 7, points), 0);
}

// The state is shared by the whole process, so the test resets it first and does not rely on what
// ran before.
TEST(ConversionState, ScopedPreferenceRestoresThePrevious) {
  reset_conversion_state();
  EXPECT_EQ(get_conversion_state().current_preference, nullptr);
  // Without a current preference the pointer is null, but this call still returns a usable record,
  // so callers need no null check.
  EXPECT_EQ(current_preference_or_default().GetLatexSizeCommand(12), "\\normalsize");
  {
    CMlPreference outer;
    // Each scope is declared after the record it points to and is therefore destroyed first. The
    // previous pointer is back before the record goes away; swapping the two lines would break
    // that.
    current_preference_scope outer_scope(&outer);
    {
      CMlPreference inner;
      current_preference_scope inner_scope(&inner);
      EXPECT_EQ(get_conversion_state().current_preference, &inner);
    }
    EXPECT_EQ(get_conversion_state().current_preference, &outer);
  }
  EXPECT_EQ(get_conversion_state().current_preference, nullptr);  // nothing left pointing at a gone record
  // Spoils the value first, so the 715 below must come from the reset. It equals the highest
  // symbol number of Windows version 842.
  get_conversion_state().current_max_symbol_number = 3;
  reset_conversion_state();
  EXPECT_EQ(get_conversion_state().current_max_symbol_number, 715);
  EXPECT_EQ(get_conversion_state().unknown_symbol_color, 0xFF0000u);
}

}  // namespace
