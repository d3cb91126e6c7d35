/*
 * Checks the colour table's rules for ids, duplicates and matching, and the conversions between
 * RGB, CMYK, grey and percentages. Built-in colours hold ids 0 to 8 and added ones count up from
 * 128. Entries may also come with their own id, which moves the counter on. The palette's default
 * colour is shared by all tables, so tests that touch it put it back. Components run from 0 to
 * 65535, and the conversions scale them to percent or to 0 to 255.
 */
#include "core/model/ceqn_color_table.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/ceqn_color_math.h"
#include "tests/core/model/rgb_color.h"

namespace {

class ColorTable : public ::testing::Test {
 protected:
  // The palette colour is reset before and after each test because it outlives the table. The nine
  // defaults are asserted since the tests below rely on their ids and count.
  void SetUp() override {
    reset_palette_default_color();
    ASSERT_TRUE(table.install_defaults());
  }
  void TearDown() override { reset_palette_default_color(); }
  ceqn_color_table table;
};

TEST_F(ColorTable, BuiltinsKeepTheirIds) {
  ASSERT_EQ(table.get_count(), 9u);
  color_unit_t e;
  ASSERT_TRUE(table.find_entry(8, e, nullptr));
  EXPECT_STREQ(e.name, "Gray=50");
  // The grey value 32767 of 65535 shows as 0x7F in each of the three channels.
  EXPECT_EQ(e.screen, 0x7F7F7Fu);
  ASSERT_TRUE(table.find_entry(2, e, nullptr));
  EXPECT_STREQ(e.name, "RGB-Red");
  EXPECT_EQ(e.screen, 0x0000FFu);  // red in the low byte
  EXPECT_FALSE(table.install_defaults()) << "ids 0..8 are taken";
  EXPECT_EQ(table.get_count(), 9u);
}

TEST_F(ColorTable, AddedColoursGetIdsFrom128) {
  int32_t id = -1;
  ASSERT_TRUE(table.add_entry(rgb_color(0, "Teal", 0, 30000, 30000), &id));
  EXPECT_EQ(id, 128);
  ASSERT_TRUE(table.add_entry(rgb_color(0, "Olive", 30000, 30000, 0), &id));
  EXPECT_EQ(id, 129);
  // An entry read from text with id 130 pushes the next free id past it.
  color_unit_t read = rgb_color(0, "Read", 1, 2, 3);
  read.id = 130;
  ASSERT_TRUE(table.add_entry_with_id(read));
  ASSERT_TRUE(table.add_entry(rgb_color(0, "Next", 4, 5, 6), &id));
  // The counter alone would have given 130 after 129, an id the read entry already holds.
  EXPECT_EQ(id, 131);
}

TEST_F(ColorTable, RefusesExactDuplicateButNotCaseVariant) {
  int32_t id = -1;
  // The id plays no part in the comparison: the query carries 0 and the stored red has 2, yet it
  // is a duplicate.
  EXPECT_FALSE(table.add_entry(rgb_color(0, "RGB-Red", 65535, 0, 0), &id));
  EXPECT_TRUE(table.add_entry(rgb_color(0, "rgb-red", 65535, 0, 0), &id));  // not byte-identical
  // The name is new, but id 3 is taken, and that is enough to refuse the entry.
  EXPECT_FALSE(table.add_entry_with_id(make_color(3, "Other")));
}

TEST_F(ColorTable, FindMatchMasks) {
  int32_t id = -1;
  color_unit_t q = rgb_color(0, "rgb-RED", 65535, 0, 0);
  // Matching by name ignores case, unlike the duplicate test in add_entry.
  ASSERT_TRUE(table.find_match(q, &id, ceqn_color_table::match_name));
  EXPECT_EQ(id, 2);
  q.id = 2;
  // Entry 2 is the only one of that name, and this mask leaves out the entry with the query's own
  // id, so nothing is found.
  EXPECT_FALSE(table.find_match(q, &id, ceqn_color_table::match_name_other_id));
  q = rgb_color(0, "RGB-Red", 1, 0, 0);
  EXPECT_FALSE(table.find_match(q, &id, ceqn_color_table::match_name | ceqn_color_table::match_rgb));
  // Other models pass the RGB test: the grey "White" matches by name alone.
  q = rgb_color(0, "White", 1, 2, 3);
  ASSERT_TRUE(table.find_match(q, &id, ceqn_color_table::match_name | ceqn_color_table::match_rgb));
  EXPECT_EQ(id, 1);
  color_unit_t grey = make_color(0, "Gray=50");
  grey.model = color_unit_t::model_grey;
  grey.component[0] = 32767;
  grey.extra = 1;
  // Flags add up: an entry must pass every test in the mask.
  const uint32_t by_value = ceqn_color_table::match_grey | ceqn_color_table::match_extra |
                            ceqn_color_table::match_cmyk | ceqn_color_table::match_rgb;
  ASSERT_TRUE(table.find_match(grey, &id, by_value));
  EXPECT_EQ(id, 2) << "entries of another model pass the model tests";
  ASSERT_TRUE(table.find_match(grey, &id, by_value | ceqn_color_table::match_name));
  // Adding the name rules out entry 2, which had won by coming earlier in the table, and leaves
  // the real grey, 8.
  EXPECT_EQ(id, 8);
  grey.component[0] = 100;
  EXPECT_FALSE(table.find_match(grey, &id, by_value | ceqn_color_table::match_name));
  grey.component[0] = 32767;
  grey.extra = 0x10001;  // only the low 16 bits count
  EXPECT_TRUE(table.find_match(grey, &id, ceqn_color_table::match_extra | ceqn_color_table::match_name));
  grey.extra = 2;
  EXPECT_FALSE(table.find_match(grey, &id, ceqn_color_table::match_extra | ceqn_color_table::match_name));
}

TEST_F(ColorTable, IndexAndIdErrorsChangeNothing) {
  color_unit_t e;
  // With nine entries the last index is 8, so 9 is the first one refused.
  EXPECT_FALSE(table.get_entry(9, e));
  EXPECT_FALSE(table.set_entry(9, &e));
  EXPECT_FALSE(table.set_entry(0, nullptr));
  EXPECT_FALSE(table.remove_at(42));
  EXPECT_FALSE(table.remove_entry(77));
  EXPECT_TRUE(table.update_entry(make_color(77, "none")));  // nothing to update is not an error
  EXPECT_EQ(table.get_count(), 9u);
  // This removes by id, while remove_at takes an index.
  ASSERT_TRUE(table.remove_entry(4));
  EXPECT_FALSE(table.find_entry(4, e, nullptr));
  EXPECT_EQ(table.get_count(), 8u);
}

TEST(ColorTableDefault, EnsureDefaultPrefersPaletteColour) {
  reset_palette_default_color();
  ceqn_color_table empty;
  ASSERT_TRUE(empty.ensure_default());
  color_unit_t e;
  ASSERT_TRUE(empty.get_entry(0, e));
  EXPECT_STREQ(e.name, "Normal Text");

  palette_default_color() = rgb_color(0, "Ink", 1, 2, 3);
  // The palette colour is taken over with its own id, so 200 must survive and not be replaced by a
  // fresh one.
  palette_default_color().id = 200;
  ceqn_color_table other;
  ASSERT_TRUE(other.ensure_default());
  ASSERT_TRUE(other.get_entry(0, e));
  EXPECT_STREQ(e.name, "Ink");
  EXPECT_EQ(e.id, 200);
  reset_palette_default_color();
}

TEST(ColorMath, RgbCmykConversions) {
  const uint16_t red[3] = {65535, 0, 0};
  uint16_t cmyk[4];
  rgb_to_cmyk(red, cmyk);
  EXPECT_EQ(cmyk[0], 0);
  EXPECT_EQ(cmyk[1], 65535);
  EXPECT_EQ(cmyk[2], 65535);
  EXPECT_EQ(cmyk[3], 0);
  const uint16_t black[3] = {0, 0, 0};
  rgb_to_cmyk(black, cmyk);
  // Black is carried by k alone; the other three inks stay at zero instead of being full as well.
  EXPECT_EQ(cmyk[0], 0);
  EXPECT_EQ(cmyk[1], 0);
  EXPECT_EQ(cmyk[2], 0);
  EXPECT_EQ(cmyk[3], 65535);

  const uint16_t cyan_k[4] = {65535, 0, 0, 32768};
  uint16_t rgb[3];
  cmyk_to_rgb(cyan_k, rgb);
  EXPECT_EQ(rgb[0], 0);  // 1 - min(1, 1 + 0.5)
  // Magenta is 0 here, so green is 65535 - 32768 = 32767.
  EXPECT_EQ(rgb[1], 32767);
  EXPECT_EQ(rgb[2], 32767);
}

TEST(ColorMath, PercentagesOfBuiltins) {
  ceqn_color_table t;
  ASSERT_TRUE(t.install_defaults());
  color_unit_t grey, magenta, red;
  ASSERT_TRUE(t.find_entry(8, grey, nullptr));
  ASSERT_TRUE(t.find_entry(6, magenta, nullptr));
  ASSERT_TRUE(t.find_entry(2, red, nullptr));

  int32_t black = 0, light = 0;
  color_to_grey_percent(grey, black, light);
  // 32767 of 65535 is just under one half, so the percentage has to be rounded, not cut to 49.
  EXPECT_EQ(light, 50);
  EXPECT_EQ(black, 50);
  color_to_grey_percent(red, black, light);
  // The channels are weighted by brightness: red counts for about 0.30, where a plain average
  // would give 33.
  EXPECT_EQ(light, 30);
  EXPECT_EQ(black, 70);

  int32_t c, m, y, k;
  color_to_cmyk_percent(grey, c, m, y, k);
  EXPECT_EQ(c + m + y, 0);
  EXPECT_EQ(k, 50);
  color_to_cmyk_percent(red, c, m, y, k);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(m, 100);
  EXPECT_EQ(y, 100);
  EXPECT_EQ(k, 0);

  int32_t r, g, b;
  color_to_rgb8(magenta, r, g, b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(b, 255);
  color_to_rgb8(grey, r, g, b);
  EXPECT_EQ(r, 127);
  EXPECT_EQ(g, 127);
  EXPECT_EQ(b, 127);
}

}  // namespace
