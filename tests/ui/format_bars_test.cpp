/*
 * Checks the lookups and texts behind the style, size and font boxes and the edit bar. A style or
 * weight becomes a code, the code selects the status text and the style box entry, and an entry
 * selects the command to run. Sizes pass between points, unit codes and text, with picas written
 * as whole picas and points where that is exact. The font list is the one object here whose state
 * builds up, so the order of choices matters in its test.
 */
#include <gtest/gtest.h>

#include "app/command_ids.h"
#include "app/format_bar_texts.h"
#include "app/length_text.h"
#include "app/size_labels.h"
#include "ui/bars/font_list.h"
#include "ui/bars/toolbar_resource.h"

namespace {

TEST(FormatBars, StyleCodesAndWhatTheyShow) {
  EXPECT_EQ(style_code(0, 0x2), 0);
  // Without the 0x2 bit style 0 reads as mixed; style 7 below keeps its own code without it.
  EXPECT_EQ(style_code(0, 0), 19);  // differs across the selection: "Multi Styles"
  EXPECT_EQ(style_code(7, 0), 7);
  EXPECT_EQ(style_code(36, 0x2), 23);
  EXPECT_FALSE(style_code(11, 0x2));
  EXPECT_FALSE(style_code(38, 0x2));
  EXPECT_EQ(weight_code(3), 14);
  EXPECT_FALSE(weight_code(4));
  EXPECT_EQ(*display_of_style_code(0).pane_text, "\tMath Default");
  EXPECT_EQ(*display_of_style_code(4).pane_text, "\tU.C. Greek");
  EXPECT_EQ(*display_of_style_code(19).pane_text, "\tMulti Styles");
  EXPECT_EQ(*display_of_style_code(24).pane_text, "\tMonospace");
  EXPECT_EQ(*display_of_style_code(11).style_box_entry, 8);
  // The chain closes here: weight 3 gives code 14, shown as entry 11, and entry 11 runs bold
  // italic.
  EXPECT_EQ(*display_of_style_code(14).style_box_entry, 11);
  EXPECT_TRUE(display_of_style_code(15).clear_style_box);
  // Entry 8 ("Plain") and any index past the list run Plain.
  EXPECT_EQ(style_box_command(0), cmd::style_math_default);
  EXPECT_EQ(style_box_command(8), cmd::plain);
  EXPECT_EQ(style_box_command(11), cmd::bold_italic);
  EXPECT_EQ(style_box_command(12), cmd::plain);
  EXPECT_EQ(style_box_command(-1), cmd::plain);
}

TEST(FormatBars, SizeBoxTextsPerUnit) {
  struct row {
    float points;
    std::int32_t unit;
    const char* text;
  };
  const row rows[] = {{12.5f, 2, "12.5 pt"}, {12, 2, "12 pt"},  {14.173228f, 3, "20 q"},
                      {72, 5, "1 in"},      {11.338583f, 4, "4 mm"}, {18, 6, "1p6"},
                      {17, 6, "1p5"},       {12.345f, 6, "1.029 pc"}, {12, 9, "0 ??"}, {0, 2, ""}};
  // Unit 6 uses the 1p6 form only for whole points: 18 is one pica of 12 plus 6, while 12.345
  // falls back to 12.345 / 12 = 1.029. An unknown unit gives 0 and question marks, and a zero size
  // an empty text.
  for (const row& r : rows) EXPECT_EQ(size_box_text(r.points, r.unit, 12), r.text) << r.points;
  EXPECT_EQ(size_box_text(18, 6, 12, false), "1.5 pc");  // the single frame writes picas as a number
  EXPECT_EQ(size_box_entry(2, 6), "0p8");
  EXPECT_EQ(size_box_entry(6, 3), "14 q");
  EXPECT_FLOAT_EQ(size_box_value(-1, 4), 5);  // no selection: the unit's default
  EXPECT_FLOAT_EQ(size_box_value(-1, 6), 1);
}

TEST(FormatBars, NumberTexts) {
  // 1.2445 + 0.0055 reaches 1.25 before the cut to two digits; rounding at one half would give
  // 1.24.
  EXPECT_EQ(format_number(1.2445f, 2), "1.25");  // the bias is 0.55 of the last digit
  EXPECT_EQ(format_number(2.0f, 2), "2");
  EXPECT_EQ(format_number(0.5f, 1), "0.5");
  // The zero before the point is dropped once a sign is written, plus or minus.
  EXPECT_EQ(format_number(0.5f, 1, true), "+.5");
  EXPECT_EQ(format_number(-0.5f, 1), "-.5");
  EXPECT_EQ(format_number(0.0f, 3), "0");
  EXPECT_FLOAT_EQ(parse_length_text("1p6"), 1.5f);
  EXPECT_FLOAT_EQ(parse_length_text("3P"), 3.0f);
  EXPECT_FLOAT_EQ(parse_length_text("12.5"), 12.5f);
  EXPECT_FLOAT_EQ(parse_length_text(""), 0.0f);
  EXPECT_EQ(format_size_text(2.0f, 4, 6), "2p0");
  EXPECT_EQ(format_size_text(0.5f, 4, 6), "0p6");
  // 1.2 picas are 14.4 points, not a whole number, so the decimal form is kept.
  EXPECT_EQ(format_size_text(1.2f, 4, 6), "1.2");
}

TEST(FontBox, SixRecentFontsNewestFirst) {
  std::vector<font_family> families;
  for (const char* n : {"A", "B", "C", "D", "E", "F", "G", "H"}) families.push_back({n, true});
  font_list fonts(families);
  for (const char* n : {"A", "B", "C", "D", "E", "F", "G"}) fonts.choose(n);
  // Seven choices against a limit of six push out A, the oldest.
  EXPECT_EQ(fonts.recent(), (std::vector<std::string>{"G", "F", "E", "D", "C", "B"}));
  fonts.choose("D");  // a recent font moves up without a duplicate
  EXPECT_EQ(fonts.recent(), (std::vector<std::string>{"D", "G", "F", "E", "C", "B"}));
  fonts.choose("Nope");  // not installed: nothing changes
  EXPECT_EQ(fonts.recent().size(), 6u);
  const auto entries = fonts.entries();
  ASSERT_EQ(entries.size(), 14u);  // the recent ones stay in the full list too
  EXPECT_EQ(entries[0], "D");
  // The full list starts right after the six recent fonts.
  EXPECT_EQ(entries[6], "A");
}

TEST(FontBox, InstalledFamiliesHaveNoRepeatsAndNoVerticalFonts) {
  const auto families = font_list::installed_families();
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(families.empty());
  for (std::size_t i = 0; i < families.size(); ++i) {
    EXPECT_NE(families[i].name[0], '@');
    // Strictly ascending names rule out repeats as well as disorder.
    if (i > 0) EXPECT_LT(families[i - 1].name, families[i].name);
  }
}

TEST(EditBar, ToolBarResources) {
  const auto normal = load_toolbar(128);
  const auto ole = load_toolbar(129);
  // Both results are dereferenced below, so a failed load must end the test here.
  ASSERT_TRUE(normal && ole);
  EXPECT_EQ(ole->size(), normal->size() + 1);
  EXPECT_EQ(ole->back().command, cmd::update_equation);
  EXPECT_EQ((*normal)[0].command, cmd::file_open);
  EXPECT_EQ((*normal)[2].command, 0);  // a separator
  // One malformed line fails the whole parse.
  EXPECT_FALSE(parse_toolbar("12 paint:x\n"));
  EXPECT_FALSE(parse_toolbar("x art:open\n"));
}

}  // namespace

#include "app/size_info.h"

namespace {

TEST(SizeInfo, PicaFigures) {
  EXPECT_EQ(pica_figure(30), "2p6");
  // Rounding comes before the split into picas and points; the other way round, 11.5 would give
  // 0p12.
  EXPECT_EQ(pica_figure(11.5f), "1p0");  // rounds to 12 points
  EXPECT_EQ(pica_figure(0), "0p0");
}

}  // namespace
