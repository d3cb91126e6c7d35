/*
 * Checks the values behind the option pages: lists of image sizes and resolutions, text read from
 * the size box, package bits and the records kept in the profile. The list and reading functions
 * take a fallback that replaces a value out of range. The fixture tests write raw entries to the
 * memory profile and load them through the code under test, which shows that stored values are
 * corrected on reading. Records of option values are copies, separate from the object they came
 * from.
 */
#include "app/core/dialogs/option_page_values.h"
#include "tests/dialogs/dialogs_fixture.h"

namespace vq::test {
namespace {

TEST(OptionPages, ImageRateList) {
  image_rate_list l = make_image_rate_list(175, 100);
  // 175 is in range but not among the eleven fixed sizes, so it is added as a twelfth entry at the
  // end and selected there.
  ASSERT_EQ(l.items.size(), 12u);
  EXPECT_EQ(l.items.back(), "175%");
  EXPECT_EQ(l.selected, 11);
  l = make_image_rate_list(20, 100);
  EXPECT_EQ(l.items.size(), 11u);
  // 20 is below the smallest size, so nothing is added and the fallback of 100 is selected
  // instead.
  EXPECT_EQ(l.items[static_cast<std::size_t>(l.selected)], "100%");
  l = make_image_rate_list(800, 200);
  EXPECT_EQ(l.items[static_cast<std::size_t>(l.selected)], "800%");
  l = make_image_rate_list(50, 200);
  EXPECT_EQ(l.selected, 0);
  EXPECT_EQ(l.items.size(), 11u);
}

TEST(OptionPages, ImageRateListHoldsElevenSizesAndTakesFiftyToEightHundred) {
  const image_rate_list l = make_image_rate_list(100, 200);
  EXPECT_EQ(l.items, (std::vector<std::string>{"50%", "100%", "125%", "150%", "200%", "300%", "400%", "500%", "600%",
                                               "700%", "800%"}));
  EXPECT_EQ(l.selected, 1);
  // One past either end is out of range: the fallback is shown.
  for (const std::int32_t outside : {49, 801}) {
    const image_rate_list out = make_image_rate_list(outside, 200);
    EXPECT_EQ(out.items.size(), 11u) << outside;
    // Index 4 is the 200 % entry, the fallback passed in, so it is selected for 49 and 801 alike.
    EXPECT_EQ(out.selected, 4) << outside;
  }
  EXPECT_EQ(read_image_rate("49", 100).value, 100);
  EXPECT_TRUE(read_image_rate("49", 100).beep);
  EXPECT_EQ(read_image_rate("801%", 100).value, 100);
  EXPECT_TRUE(read_image_rate("801%", 100).beep);
  EXPECT_EQ(read_image_rate("800%", 100).value, 800);
  EXPECT_FALSE(read_image_rate("800%", 100).beep);
}

TEST(OptionPages, ImageRateReading) {
  struct rate_case {
    const char* text;
    std::int32_t value;
    bool beep;
  } cases[] = {{"175%", 175, false}, {"900%", 100, true}, {"-60", 100, true},
               {"abc", 100, false},  {"50", 50, false},   {" 800 %", 800, false}};
  // A number out of range beeps and gives the fallback, while text without a number gives the
  // fallback silently. Spaces around the number and a missing percent sign are accepted.
  for (const auto& c : cases) {
    const image_rate_reading r = read_image_rate(c.text, 100);
    EXPECT_EQ(r.value, c.value) << c.text;
    EXPECT_EQ(r.beep, c.beep) << c.text;
  }
}

TEST(OptionPages, PngResolution) {
  EXPECT_EQ(png_resolution_index(300), 10);
  // 0 is a listed value with an entry of its own, the last one checked here, and must not be taken
  // for an unlisted one, which gives index 0.
  EXPECT_EQ(png_resolution_index(0), 12);
  EXPECT_EQ(png_resolution_index(97), 0);
  EXPECT_EQ(png_resolution_index(5000), 0);
  EXPECT_EQ(png_resolution_value(12), 0);
  EXPECT_EQ(png_resolution_value(6), 96);
  EXPECT_EQ(png_resolution_value(-1), 72);
}

TEST(OptionPages, TextFormsAndPackages) {
  EXPECT_EQ(clipboard_text_form_index(7), 5);
  // The index is a place in the list and not the form number, so form 7 sits at 5 and form 6 has
  // no place at all.
  EXPECT_EQ(clipboard_text_form_index(6), -1);
  std::array<bool, 9> chosen{};
  chosen[2] = chosen[8] = true;  // mathabx.sty, eurosym.sty
  // Package i sets bit i + 1: entry 2 adds 8 and entry 8 adds 512, which makes 520.
  EXPECT_EQ(latex_package_bits(chosen), 520);
  EXPECT_TRUE(is_latex_package_selected(520, 2));
  EXPECT_FALSE(is_latex_package_selected(520, 0));
  EXPECT_FALSE(is_latex_package_selected(1, 0));  // bit 1 stands for nothing
}

using GeneralSettingsTest = DialogModelTest;

TEST_F(GeneralSettingsTest, StoredValuesAreValidated) {
  // The profile is still empty here, so these are the defaults, and they differ: 100 for copying
  // and 200 for exporting.
  EXPECT_EQ(stored_copy_rate(), 100);
  EXPECT_EQ(stored_export_rate(), 200);
  EXPECT_EQ(stored_png_resolution(), 72);
  profile->write_int("VQSetting", "CopyRate", 20);
  profile->write_int("VQSetting", "ExportRate", 175);
  profile->write_int("VQSetting", "PNGRes", 1300);
  EXPECT_EQ(stored_copy_rate(), 100);
  // 175 is kept though it is not a fixed size, because rates are checked against a range. 1300 is
  // not a listed resolution and gives 72.
  EXPECT_EQ(stored_export_rate(), 175);
  EXPECT_EQ(stored_png_resolution(), 72);
  store_general_settings(150, 300, 0);
  EXPECT_EQ(stored("CopyRate"), 150);
  EXPECT_EQ(stored("ExportRate"), 300);
  EXPECT_EQ(stored("PNGRes"), 0);
}

using OptionsRecordTest = DialogModelTest;

TEST_F(OptionsRecordTest, EndClauseNeedsAllEndClauses) {
  profile->write_int(k_import_export_section, "MathSpeechEndClause", 1);
  profile->write_int(k_import_export_section, "MathSpeechAllEndClause", 0);
  import_export_options o;
  o.load(*profile);
  // The stored 1 is overruled on loading because the setting it depends on is off. The entry in
  // the profile stays as it was, so the second load finds it again.
  EXPECT_EQ(o.MathSpeechEndClause, 0);
  profile->write_int(k_import_export_section, "MathSpeechAllEndClause", 1);
  o.load(*profile);
  EXPECT_EQ(o.MathSpeechEndClause, 1);
}

TEST_F(OptionsRecordTest, FactoryValuesAndCopiesStandApart) {
  profile->write_int(k_import_export_section, "EPSByChar", 0);
  profile->write_string(k_import_export_section, "SpeechDefaultLink", "http://x/?q=");
  import_export_options o;
  o.load(*profile);
  const import_export_option_values factory = import_export_options::factory_values();
  // The profile holds 0 for this entry, so a 1 shows that factory values do not come from the
  // profile.
  EXPECT_EQ(factory.EPSByChar, 1);
  EXPECT_EQ(factory.SpeechDefaultLink, k_default_speech_link);
  EXPECT_EQ(factory.MathMLExpFormat, 2);
  EXPECT_EQ(factory.ClipboardTextIdx, 2);
  import_export_option_values copy = o.option_values();
  copy.SpeechDefaultLink = "changed";
  copy.EPSByChar = 1;
  // Changing the copy must leave the loaded object alone, so that edits can be dropped without
  // undoing them.
  EXPECT_EQ(o.SpeechDefaultLink, "http://x/?q=");
  EXPECT_EQ(o.EPSByChar, 0);
  // Assigning a record keeps the Save As and folder members.
  o.UseDefaultPathSaveAs = 1;
  o.NextValueInNameSaveAs = 9;
  // Assigning replaces the option values as a whole but leaves the two Save As members set above,
  // which are not part of the record.
  o.assign_option_values(factory);
  EXPECT_EQ(o.option_values(), factory);
  EXPECT_EQ(o.UseDefaultPathSaveAs, 1);
  EXPECT_EQ(o.NextValueInNameSaveAs, 9);
}

}  // namespace
}  // namespace vq::test
