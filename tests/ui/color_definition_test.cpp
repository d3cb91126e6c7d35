// The colour definition dialog's state: conversions between the models,
// automatic names, the web model's named colours, value limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "ui/colors/color_definition.h"
#include "ui/colors/named_colors.h"

namespace {

// Value-initialising the entry zeroes the components not listed and the last byte of the name,
// which strncpy is kept from reaching, so a long name is cut but still terminated. The list must
// not hold more items than the component array, as std::copy does not check.
color_unit_t entry_of(std::uint16_t model, std::initializer_list<std::uint16_t> components, const char* name = "C") {
  color_unit_t e{};
  e.model = model;
  std::copy(components.begin(), components.end(), e.component);
  std::strncpy(e.name, name, sizeof e.name - 1);
  e.flag = 1;
  e.extra = 1;
  e.tint = 1.0f;
  return e;
}

// Reads the four fields whatever the model; one that the model does not use reads 0, as the fourth
// does for RGB.
std::array<std::uint32_t, 4> values(const color_definition& d) {
  return {d.value(0), d.value(1), d.value(2), d.value(3)};
}

TEST(NamedColors, TheCssTable) {
  const auto all = named_colors();
  ASSERT_EQ(all.size(), 147u);
  EXPECT_EQ(all.front().name, "AliceBlue");
  EXPECT_EQ(all.back().name, "YellowGreen");
  std::string before;
  for (const named_color& c : all) {
    std::string lower(c.name);
    // Taking each character as unsigned char matters because std::tolower is undefined for
    // negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
    // A strict comparison demands both case-blind alphabetical order and no repeated name.
    EXPECT_LT(before, lower);
    before = lower;
  }
  const int aqua = find_named_color(0x00FFFF);
  ASSERT_GE(aqua, 0);
  EXPECT_EQ(all[static_cast<std::size_t>(aqua)].name, "Aqua");
  // The second argument resumes the search after that index, which is how the later of two names
  // with one value is reached.
  EXPECT_EQ(all[static_cast<std::size_t>(find_named_color(0x00FFFF, aqua))].name, "Cyan");
  EXPECT_EQ(all[static_cast<std::size_t>(find_named_color(0x66CDAA))].name, "MediumAquaMarine");
  EXPECT_EQ(find_named_color(0x123456), -1);
}

TEST(ColorDefinition, ModeChangesConvert) {
  color_definition d(entry_of(color_unit_t::model_cmyk, {0, 0, 0, 65535}));
  d.initialise();
  EXPECT_EQ(values(d), (std::array<std::uint32_t, 4>{0, 0, 0, 100}));
  d.change_mode(color_definition::rgb);
  EXPECT_EQ(values(d), (std::array<std::uint32_t, 4>{0, 0, 0, 0}));
  d.change_mode(color_definition::cmyk);
  // Black is set to 100 explicitly, so the grey result does not rest on how RGB black converted.
  d.change_value(3, 100);
  d.change_mode(color_definition::grey);
  EXPECT_EQ(d.value(0), 100u);  // black
  EXPECT_EQ(d.value(1), 0u);    // brightness
  EXPECT_FALSE(d.separation_enabled());
  EXPECT_EQ(d.label(1), "Brightness :");
  // Pure red as CMYK and back.
  color_definition red(entry_of(color_unit_t::model_rgb, {65535, 0, 0}));
  red.initialise();
  red.change_mode(color_definition::cmyk);
  EXPECT_EQ(values(red), (std::array<std::uint32_t, 4>{0, 100, 100, 0}));
  // The preview keeps red in its low byte, while find_named_color takes red in the high byte.
  EXPECT_EQ(red.preview(), 0x0000FFu);
  red.change_mode(color_definition::rgb);
  EXPECT_EQ(values(red), (std::array<std::uint32_t, 4>{255, 0, 0, 0}));
}

TEST(ColorDefinition, GreyOpensWithBrightnessAndWritesItsComponent) {
  color_definition d(entry_of(color_unit_t::model_grey, {16384}));  // 25 % light
  EXPECT_EQ(d.value(1), 0u);
  d.initialise();
  EXPECT_EQ(d.value(0), 75u);
  EXPECT_EQ(d.value(1), 25u);
  EXPECT_TRUE(d.change_value(0, 40));
  EXPECT_EQ(d.value(1), 60u);
  // The target starts as RGB with a non-zero second component, so the checks below can tell that
  // to_entry replaces the model and clears leftovers, yet keeps the id.
  color_unit_t out = entry_of(color_unit_t::model_rgb, {1, 2, 3});
  out.id = 130;
  d.to_entry(out);
  EXPECT_EQ(out.model, color_unit_t::model_grey);
  EXPECT_EQ(out.component[0], 39321);  // 60 % of 65535
  EXPECT_EQ(out.component[1], 0);
  EXPECT_EQ(out.flag, 0);  // grey does not separate
  EXPECT_EQ(out.id, 130);
  // 60 % of 255 is 153, or 0x99, in all three bytes.
  EXPECT_EQ(out.screen, 0x999999u);
}

TEST(ColorDefinition, LimitsPerModel) {
  color_definition d;
  d.initialise();
  EXPECT_FALSE(d.change_value(0, 256));  // red above 255: the old value stays
  EXPECT_EQ(d.value(0), 0u);
  EXPECT_TRUE(d.change_value(0, 255));
  d.change_mode(color_definition::cmyk);
  EXPECT_FALSE(d.change_value(3, 101));
  EXPECT_TRUE(d.change_value(3, 100));
  EXPECT_EQ(d.unit_text(3), "%");
}

TEST(ColorDefinition, AutomaticNames) {
  color_definition d(entry_of(color_unit_t::model_rgb, {65535, 0, 0}, "Mine"));
  d.initialise();
  d.set_separation(1);
  d.set_auto_naming(true);
  EXPECT_EQ(d.name(), "SPOT R=255 G=0 B=0");
  d.change_mode(color_definition::grey);
  // Grey drops the SPOT prefix but not the separation setting behind it: the prefix is back once
  // the web model is chosen.
  EXPECT_EQ(d.name(), "Gray=70");  // red's black share: 100 - 30
  d.change_mode(color_definition::web);
  EXPECT_EQ(d.name(), "SPOT Web #4D4D4D");  // 30 % light: 77
  d.change_mode(color_definition::cmyk);
  EXPECT_EQ(d.name(), "SPOT C=0 M=0 Y=0 K=70");
  // Off again: the typed name comes back.
  d.set_auto_naming(false);
  EXPECT_EQ(d.name(), "Mine");
}

TEST(ColorDefinition, WebNamesWithTwinValues) {
  color_definition d(entry_of(color_unit_t::model_rgb2, {0, 65535, 65535}));
  d.initialise();
  const auto all = named_colors();
  // named_index counts from 1, with 0 for a custom colour, so it must be positive before 1 is
  // taken off to index the table.
  ASSERT_GT(d.named_index(), 0);
  EXPECT_EQ(all[static_cast<std::size_t>(d.named_index() - 1)].name, "Aqua");
  EXPECT_EQ(d.note(), "(Aqua =\n Cyan)");
  EXPECT_EQ(d.unit_text(1), "(0xFF)");
  // The user picks "Cyan": the same values keep it chosen.
  const int cyan = find_named_color(0x00FFFF, find_named_color(0x00FFFF)) + 1;
  d.choose_named(cyan);
  d.change_value(0, 1);
  EXPECT_EQ(d.named_index(), 0);  // "Custom color"
  EXPECT_TRUE(d.note().empty());
  d.change_value(0, 0);
  // The choice outlives the custom value in between; a fresh search would give Aqua, the first
  // match.
  EXPECT_EQ(d.named_index(), cyan);
  // A named colour sets the values.
  d.choose_named(find_named_color(0xFF4500) + 1);
  EXPECT_EQ(values(d), (std::array<std::uint32_t, 4>{0xFF, 0x45, 0x00, 0}));
  EXPECT_EQ(d.preview(), 0x0045FFu);
}

TEST(ColorDefinition, PickedColours) {
  color_definition d;
  d.change_mode(color_definition::grey);
  // The picked value has the preview's byte order, so 0x0000FF is red, not blue.
  d.pick(0x0000FF);  // red: brightness 30
  EXPECT_EQ(d.value(0), 70u);
  EXPECT_EQ(d.value(1), 30u);
  d.change_mode(color_definition::cmyk);
  d.pick(0x00FF00);  // green
  EXPECT_EQ(values(d), (std::array<std::uint32_t, 4>{100, 0, 100, 0}));
}

}  // namespace
