// The preference files and the data folder, the style-set folder and the list
// of style sets.
#include <filesystem>

#include "plugin/data_folders.h"
#include "plugin/plugin_prefs.h"
#include "tests/plugin/plugin_unit_fixture.h"

namespace vq::test {
namespace {

namespace fs = std::filesystem;

class PrefsTest : public PluginUnitTest {
 protected:
  fs::path data() { return root / "Documents/Velmorant Equation Editor/Velmorant Plug-ins"; }
};

TEST_F(PrefsTest, PluginPrefsGoAndComeBack) {
  plugin_prefs& p = globals().prefs;
  p.embed_graphics = 0;
  p.folder_next_to_document = 0;
  p.name_counter = 1234;
  p.editor_path = PMString("/opt/vq/VelmorantPro");
  p.fixed_folder = PMString("/data/eq");
  p.spare_flag = 1;
  write_plugin_prefs();
  EXPECT_TRUE(fs::exists(data() / "Velmorant CC18 Plug-in.pref"));
  // Without this reset the checks below would pass on values still in memory, even if nothing had
  // been read from the file.
  reset_globals();
  read_plugin_prefs();
  const plugin_prefs& q = globals().prefs;
  EXPECT_EQ(q.embed_graphics, 0);
  EXPECT_EQ(q.folder_next_to_document, 0);
  EXPECT_EQ(q.name_counter, 1234);
  EXPECT_EQ(q.editor_path.GetPlatformString(), "/opt/vq/VelmorantPro");
  EXPECT_EQ(q.fixed_folder.GetPlatformString(), "/data/eq");
  // The test does not set this field, so it still has its default after the round trip.
  EXPECT_EQ(q.name_pattern.GetPlatformString(), "{DOCNAME}-{M2}{D2}-{#4}");
  EXPECT_EQ(q.spare_flag, 1);
}

TEST_F(PrefsTest, AFileOfAnotherVersionOrCutShortKeepsTheDefaults) {
  globals().prefs.embed_graphics = 0;
  write_plugin_prefs();
  const fs::path file = data() / "Velmorant CC18 Plug-in.pref";
  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // A copy is changed, because the second case needs the intact bytes to cut from.
  std::string v1 = bytes;
  // The version is at the start of the file, so changing the first byte is enough to have the file
  // refused.
  v1[0] = 1;
  write("Documents/Velmorant Equation Editor/Velmorant Plug-ins/Velmorant CC18 Plug-in.pref", v1);
  read_plugin_prefs();
  // The globals still held 0 from the top of the test and were not reset, so the 1 shows that
  // read_plugin_prefs itself puts the defaults back.
  EXPECT_EQ(globals().prefs.embed_graphics, 1);
  // Cut inside the first flag: that flag keeps its default.
  write("Documents/Velmorant Equation Editor/Velmorant Plug-ins/Velmorant CC18 Plug-in.pref", bytes.substr(0, 5));
  read_plugin_prefs();
  EXPECT_EQ(globals().prefs.embed_graphics, 1);
  // Fields that lie wholly after the cut have their defaults too; the counter starts at 1.
  EXPECT_EQ(globals().prefs.name_counter, 1);
}

TEST_F(PrefsTest, ConversionPrefsHaveTranslatedDefaultsAndAreReadWithoutChecks) {
  host.strings().Set("0x7D200kVQEqConversionPlainTeXInitialString", "$");
  // No conversion file exists yet, so this read yields the defaults. They are looked up in the
  // host's strings during the call, which is why the string is set first.
  read_conversion_prefs();
  const conversion_prefs& c = globals().conversion;
  EXPECT_EQ(c.opening[0].GetPlatformString(), "$");
  // One translated string serves as both the opening and the closing mark of entry 0.
  EXPECT_EQ(c.closing[0].GetPlatformString(), "$");
  EXPECT_TRUE(c.opening[4].IsEmpty());
  EXPECT_EQ(c.pair_flag[3], 0);
  EXPECT_EQ(c.target_index, 0);
  globals().conversion.target_index = 3;
  globals().conversion.opening[4] = PMString("\\(");
  write_conversion_prefs();
  reset_globals();
  read_conversion_prefs();
  EXPECT_EQ(globals().conversion.target_index, 3);
  EXPECT_EQ(globals().conversion.opening[4].GetPlatformString(), "\\(");
}

TEST_F(PrefsTest, WithoutADocumentsFolderTheHostsFolderHoldsTheData) {
  // Two unusable settings: an empty path and one that begins with a control character. The escape
  // ends at the slash, which is not a hex digit.
  for (const char* documents : {"", "\x01/odd"}) {
    host.files().documents_folder = std::string(documents);
    std::string folder;
    // False reports that the documents folder could not be used, yet the file lookup below still
    // succeeds with a path under the application folder.
    EXPECT_FALSE(get_plugin_data_folder(folder));
    ASSERT_TRUE(plugin_prefs_file(folder));
    EXPECT_EQ(folder, (root / "app/Velmorant Data/Velmorant CC18 Plug-in.pref").string());
  }
  // Here the setting is absent altogether, not just empty, and a file path must still be found.
  host.files().documents_folder.reset();
  std::string folder;
  EXPECT_TRUE(conversion_prefs_file(folder));
}

TEST_F(PrefsTest, StyleSetsAreListedFromTheEditorsFolder) {
  host.strings().Set("0x7D200kVQDefaultSettingMenuItemKey", "Default");
  host.strings().Set("0x7D200kVQFactorySettingMenuItemKey", "Factory");
  host.strings().Set("0x7D200kVQStyleSetNotFoundMessageKey", "None");
  host.strings().Set("0x7D200kVQProStyleSetPathTextFileKey", "StyleSetPath.txt");
  EXPECT_EQ(find_style_sets_folder(), "");  // no editor
  globals().prefs.editor_path = PMString(write("bin/VelmorantPro", "x"));
  const std::string sets = (root / "sets").string();
  // The pointer file lies beside the editor program. Its empty and blank lines are skipped, the
  // first path is taken with its surrounding spaces removed, and /other after it is ignored.
  write("bin/StyleSetPath.txt", "\r\n   \r\n  " + sets + "  \r\n/other\r\n");
  EXPECT_EQ(find_style_sets_folder(), sets);
  // The sets folder has not been created yet, so the "None" text stands after the separator.
  EXPECT_EQ(list_style_sets(), (std::vector<std::string>{"Default", "Factory", "-", "None"}));
  write("sets/Big.vqs", "x");
  write("sets/Small.vqs", "x");
  write("sets/notes.txt", "x");
  // Names lose their .vqs extension, and notes.txt is left out because it has a different one.
  EXPECT_EQ(list_style_sets(), (std::vector<std::string>{"Default", "Factory", "-", "Big", "Small"}));
  // A pointer file without a path names no folder.
  write("bin/StyleSetPath.txt", "\r\n \r\n");
  EXPECT_EQ(find_style_sets_folder(), "");
}

}  // namespace
}  // namespace vq::test
