// The colour bar's rules: the user's colours file, unique names within the
// 63 bytes of a name, name checks, and colours a document still uses.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/model/ceqn.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "tests/support/fake_services.h"
#include "tests/support/test_env.h"
#include "ui/colors/user_colors.h"
#include "ui/palettes/whole_file.h"

namespace {

namespace fs = std::filesystem;

// Each test gets fake services and an empty directory of its own, so a colours file saved by one
// test is never loaded by another. The palette's default colour is held outside any table and
// loading changes it, so it is reset both before and after a test.
class UserColors : public ::testing::Test {
 protected:
  void SetUp() override {
    vq::test::install_fake_services();
    reset_palette_default_color();
    dir = vq::test::sandbox_dir() / "tmp" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A directory left by an earlier run would still hold a saved file, and the missing-file case
    // would then load it.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    reset_palette_default_color();
    vq::test::reset_fake_services();
  }
  fs::path dir;
};

// The id 0 is only a starting value: add_unique_color reports the id the colour gets in the table.
// Components are 16-bit, with 65535 as full strength.
color_unit_t rgb(const std::string& name, std::uint16_t r, std::uint16_t g, std::uint16_t b) {
  color_unit_t c = make_color(0, name.c_str());
  c.model = color_unit_t::model_rgb;
  c.component[0] = r, c.component[1] = g, c.component[2] = b;
  c.tint = 1.0f;
  c.flag = 1;
  c.extra = 1;
  return c;
}

// A missing id gives a visible text, so a failed comparison reads differently from a colour with
// an empty name.
std::string name_of(const ceqn_color_table& t, std::int32_t id) {
  color_unit_t c{};
  return t.find_entry(id, c, nullptr) ? std::string(c.name) : std::string("<none>");
}

TEST_F(UserColors, MissingFileGivesTheBuiltInsAndARoundTrip) {
  ceqn_color_table table;
  load_user_colors(dir, table);
  ASSERT_EQ(table.get_count(), 9u);
  EXPECT_EQ(std::string(palette_default_color().name), "Normal Text");
  // A colour of the user's, a renamed default colour and a removed built-in survive a save and load.
  std::int32_t id = 0;
  ASSERT_TRUE(add_unique_color(table, rgb("Sea", 0, 30000, 60000), id));
  color_unit_t zero{};
  ASSERT_TRUE(table.find_entry(0, zero, nullptr));
  // The entry found is a local copy; the new name reaches the table only through update_entry.
  std::strcpy(zero.name, "Ink");
  ASSERT_TRUE(table.update_entry(zero));
  // Removed after Sea is added, while id 8 is still taken, so Sea cannot have been given that id.
  ASSERT_TRUE(table.remove_entry(8));
  ASSERT_TRUE(save_user_colors(dir, table));
  ASSERT_TRUE(fs::exists(dir / "UserDefaultColor"));

  ceqn_color_table back;
  load_user_colors(dir, back);
  // One colour added and one removed make 9 again, the same count as the built-ins, so the names
  // below are what prove the file was read.
  EXPECT_EQ(back.get_count(), table.get_count());
  EXPECT_EQ(name_of(back, id), "Sea");
  EXPECT_EQ(name_of(back, 8), "<none>");
  EXPECT_EQ(std::string(palette_default_color().name), "Ink");
  color_unit_t sea{};
  ASSERT_TRUE(back.find_entry(id, sea, nullptr));
  EXPECT_EQ(sea.component[1], 30000);

  // An unreadable file gives the built-ins again.
  ASSERT_TRUE(replace_whole_file(dir / "UserDefaultColor", "garbage"));
  // The table still holds Sea and lacks id 8 here: loading must replace its contents, not merge
  // into them.
  load_user_colors(dir, back);
  EXPECT_EQ(back.get_count(), 9u);
  EXPECT_EQ(std::string(palette_default_color().name), "Normal Text");
}

TEST_F(UserColors, UniqueNamesStayWithinTheNameField) {
  ceqn_color_table table;
  table.install_defaults();
  std::int32_t a = 0, b = 0, c = 0;
  ASSERT_TRUE(add_unique_color(table, rgb("Sea", 1, 2, 3), a));
  ASSERT_TRUE(add_unique_color(table, rgb("Sea", 4, 5, 6), b));
  ASSERT_TRUE(add_unique_color(table, rgb("sea", 7, 8, 9), c));
  EXPECT_EQ(name_of(table, b), "Sea - 2");
  // "sea" clashes with "Sea" without regard to case and " - 2" is taken, so the number goes on to
  // 3; the base keeps its own case.
  EXPECT_EQ(name_of(table, c), "sea - 3");
  // A base of 63 bytes: shortened so that " - 2" fits, the name stays terminated.
  const std::string long_name(63, 'L');
  std::int32_t d = 0, e = 0;
  ASSERT_TRUE(add_unique_color(table, rgb(long_name, 1, 1, 1), d));
  ASSERT_TRUE(add_unique_color(table, rgb(long_name, 2, 2, 2), e));
  // 59 letters and the 4 characters of the suffix make exactly 63 bytes.
  EXPECT_EQ(name_of(table, e), std::string(59, 'L') + " - 2");
}

TEST_F(UserColors, NameChecksInOrder) {
  ceqn_color_table table;
  table.install_defaults();
  // own_id is the colour being redefined, which may keep its name, or -1 for a new one; an empty
  // message means the name is accepted.
  struct row {
    std::string name;
    std::int32_t own_id;
    std::string_view message;
  };
  const row rows[] = {
      {std::string(64, 'x'), -1, k_color_name_too_long},
      {"white", -1, k_color_name_exists},  // names compare without case
      {"White", 1, ""},                    // redefining White keeps its name
      {"White", 2, k_color_name_exists},
      {"a,b", -1, k_color_name_wrong_char},
      {"(a)", -1, k_color_name_wrong_char},
      {"", -1, k_color_name_empty},
      {std::string(63, 'x'), -1, ""},
  };
  for (const row& r : rows) EXPECT_EQ(check_color_name(table, r.name, r.own_id), r.message) << r.name;
}

TEST_F(UserColors, ValueLines) {
  color_unit_t red = rgb("Red", 65535, 0, 0);
  EXPECT_EQ(color_value_text(red), "RGB :  255,  0,  0  (Process)");
  color_unit_t cmyk = make_color(5, "C");
  cmyk.model = color_unit_t::model_cmyk;
  cmyk.component[0] = 65535, cmyk.component[3] = 32768;
  // The flag picks the ending: 1, as rgb() sets it, gives Process and 2 gives Spot.
  cmyk.flag = 2;
  EXPECT_EQ(color_value_text(cmyk), "CMYK :  100%,  0%,  0%,  50%  (Spot)");
  color_unit_t grey = make_color(8, "G");
  grey.model = color_unit_t::model_grey;
  grey.component[0] = 16384;
  // Grey shows what is left of 100%: 16384 of 65535 is about 25%, hence 75%, while CMYK shows its
  // components directly.
  EXPECT_EQ(color_value_text(grey), "Gray :  75%");
  red.model = color_unit_t::model_rgb2;
  red.flag = 0;
  EXPECT_EQ(color_value_text(red), " Web RGB :  #FF 00 00");
}

TEST_F(UserColors, AColourInUseIsKnown) {
  ceqn_editor doc;
  // The ninth field in the brackets gives the first character colour 2; the second character names
  // none.
  const std::string text =
      "\\INFORMATION\r{\r\\CREATOR(Velmorant Pro Win v8.42)\r\\VERSION(5, 7, 0)\r}\r\r\\SETTING\r{\r}\r"
      "\\CONTENT\r{\r\\B{\\C[,,,,,,,,2,](a)\\C(b)}\r}\r";
  ASSERT_TRUE(read_native_document(doc, text));
  EXPECT_TRUE(color_used_by(doc, 2));
  EXPECT_FALSE(color_used_by(doc, 4));
  // No character uses colour 4, so only the background can turn the answer to true.
  doc.background_color = 4;
  EXPECT_TRUE(color_used_by(doc, 4));
}

}  // namespace
