// Number, length, space-kind, text and colour-use routines shared by the window, the
// dialogs and the exporters. Each table runs twice: in the C locale and in a German one.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "core/model/ceq.h"
#include "core/model/cinfo_phantom.h"
#include "core/native/ceq_ptr.h"
#include "core/native/ceqn_document_settings.h"
#include "core/services/color_use.h"
#include "core/services/imported_settings.h"
#include "core/services/message_texts.h"
#include "core/services/number_text.h"
#include "core/services/space_kinds.h"
#include "core/services/text_helpers.h"
#include "editor/ceqn_editor.h"
#include "platform/clock_source.h"
#include "platform/fixed_clock_source.h"
#include "tests/support/fake_services.h"

namespace {

// Runs its tests once per locale name. German writes a decimal comma while the expected texts all
// use a point, so a routine that formats or parses by the current locale fails in the second run.
class Routines : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    vq::test::install_fake_services();
    // Called with a null locale, setlocale only reports the current one. The text is copied
    // because a later setlocale call may overwrite it, and it is saved before the check below
    // since TearDown runs even when that check fails.
    const char* old = std::setlocale(LC_ALL, nullptr);
    old_ = old != nullptr ? old : "C";
    ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr)
        << GetParam() << " is not installed (tools/install-deps installs every locale)";
  }
  void TearDown() override {
    // The locale belongs to the whole process, so leaving it changed would affect the tests that
    // follow.
    std::setlocale(LC_ALL, old_.c_str());
    vq::test::reset_fake_services();
  }
  std::string old_;
};

INSTANTIATE_TEST_SUITE_P(Locales, Routines, ::testing::Values("C", "de_DE.UTF-8"));

// The sign also changes the leading zero: 0.5 prints as "0.5", but with a sign it becomes "+.5" or
// "-.5". Zero never gets a plus, and trailing zeros are dropped with the point.
TEST_P(Routines, FormatNumber) {
  struct row {
    float value;
    int decimals;
    bool plus;
    const char* text;
  };
  // The bias is added to the magnitude and the rest is cut off. With two decimals, 1.2445 + 0.0055
  // gives 1.25, where ordinary rounding would give 1.24. With none, 12.345 + 0.55 = 12.895 is cut
  // to 12. With one, 1.96 + 0.055 = 2.015 is cut to 2.0 and printed as "2".
  const row rows[] = {
      {1.2445f, 2, false, "1.25"},  // the bias is 0.55 of the last digit
      {2.0f, 2, false, "2"},        {0.5f, 1, false, "0.5"},    {0.5f, 1, true, "+.5"},
      {-0.5f, 1, false, "-.5"},     {0.0f, 3, true, "0"},       {12.345f, 0, false, "12"},
      {1.96f, 1, false, "2"},       {-3.14159f, 3, false, "-3.142"},
      {7.0f, 2, true, "+7"},        {1234.5f, 1, false, "1234.5"},
  };
  for (const row& r : rows) {
    EXPECT_EQ(format_number(r.value, r.decimals, r.plus), r.text) << r.value << " " << r.decimals;
  }
}

TEST_P(Routines, ParseLengthText) {
  // The digits after a "p" of either case are twelfths: "1p6" is 1 + 6/12 = 1.5 and "0p3" is 3/12
  // = 0.25. Leading blanks and trailing letters are ignored, and text without a number gives 0
  // rather than an error.
  const std::pair<const char*, float> rows[] = {
      {"1p6", 1.5f}, {"1P6", 1.5f}, {"3P", 3.0f}, {"", 0.0f},   {"2.5", 2.5f},
      {"abc", 0.0f}, {" 4", 4.0f},  {"2p", 2.0f}, {"0p3", 0.25f}, {"-1.25mm", -1.25f},
  };
  for (const auto& [text, value] : rows) EXPECT_FLOAT_EQ(parse_length_text(text), value) << text;
}

TEST_P(Routines, LengthsInUnits) {
  ceqn_editor doc;  // full size 12 pt
  struct row {
    std::int32_t unit;
    float points;
    const char* text;
  };
  // Unit 1 is a percentage of the document's full size, so 6 of 12 points is 50. Unit 5 divides by
  // 72. Unit 6 divides by 12 and writes the remainder after the "p": 18 points is 1p6 and 13 is
  // 1p1.
  const row rows[] = {
      {6, 18.0f, "1p6"},  {5, 72.0f, "1"},       {5, 36.0f, "0.5"}, {1, 6.0f, "50"},
      {2, 7.25f, "7.25"}, {4, 28.3465f, "10"},   {3, 7.08661f, "10"}, {6, 13.0f, "1p1"},
      {6, 12.6f, "1.05"},  // 1p0.6 is not whole points: a decimal
  };
  for (const row& r : rows) {
    EXPECT_EQ(format_points_in_unit(r.unit, r.points, &doc), r.text) << r.unit << " " << r.points;
    // Without a document the text is empty for every row, even for units that do not depend on the
    // full size.
    EXPECT_EQ(format_points_in_unit(r.unit, r.points, nullptr), "");
  }
  EXPECT_DOUBLE_EQ(convert_to_points(1, 50.0, &doc), 6.0);
  // Converting to points is more lenient: without a document a percentage comes back unchanged,
  // and so does a value in the unknown unit 9 below.
  EXPECT_DOUBLE_EQ(convert_to_points(1, 50.0, nullptr), 50.0);
  EXPECT_DOUBLE_EQ(convert_to_points(6, 1.5, nullptr), 18.0);
  EXPECT_DOUBLE_EQ(convert_to_points(5, 2.0, nullptr), 144.0);
  EXPECT_DOUBLE_EQ(convert_to_points(9, 2.0, nullptr), 2.0);
  // The text is read in the first unit, turned into points and written in the second: 1p6 is 18
  // points, and 1 in unit 5 is 72 points or 6p0. The number after the text limits the result, and
  // a limit of 2 leaves one character.
  EXPECT_EQ(reexpress_length_text("1p6", 64, 6, 2, &doc), "18");
  EXPECT_EQ(reexpress_length_text("1", 64, 5, 6, &doc), "6p0");
  EXPECT_EQ(reexpress_length_text("0.5", 2, 5, 2, &doc), "3");  // "36" cut to its room
  // The value is already in the target unit here, not in points: 1.5 gives 1p6, where
  // format_points_in_unit needed 18.
  EXPECT_EQ(format_size_text(1.5f, 2, 6), "1p6");
  // 0.99999 of a unit is 11.9999 twelfths, which rounds to 12. It has to carry into the whole
  // part, as "1p12" would be wrong.
  EXPECT_EQ(format_size_text(1.99999f, 2, 6), "2p0");
  EXPECT_EQ(format_size_text(1.55f, 2, 2), "1.55");
}

TEST_P(Routines, RangeCheckOfNumericFields) {
  // An empty result means the value is acceptable, and the limits themselves are: 44.8 passes here
  // and -500 passes below.
  EXPECT_FALSE(check_value_range(3, 44.8f).has_value());
  const auto bad = check_value_range(3, 44.9f);
  // Stops the test here if there is no result, since the lines below dereference it.
  ASSERT_TRUE(bad.has_value());
  EXPECT_EQ(load_message_text(bad->message_id), "Please enter a value between 0~44");
  EXPECT_EQ(bad->reset_text, "44.8");
  EXPECT_EQ(check_value_range(5, 150.0f)->reset_text, "1p0");
  // The replacement text need not be the nearest limit: -501 lies just below -500, yet the field
  // goes back to 100.
  EXPECT_EQ(check_value_range(0, -501.0f)->reset_text, "100");
  EXPECT_FALSE(check_value_range(0, -500.0f).has_value());
  EXPECT_FALSE(check_value_range(6, 1e9f).has_value());  // no check
  EXPECT_EQ(ceil_to_int(1.2f), 2);
  EXPECT_EQ(ceil_to_int(-1.2f), -1);
  EXPECT_EQ(floor_to_int(-1.2f), -2);
  // 3e10 does not fit in 32 bits, and a plain cast of such a float is undefined in C++, so the
  // result is held at the largest int.
  EXPECT_EQ(floor_to_int(3e10f), 2147483647);
}

TEST(SpaceKinds, IndexAndCodeBothWays) {
  // The position in the table is the index and the entry is the code. The 29 codes are distinct
  // and run from 0 to 29 without 27, which is why each can be mapped back to its index.
  const std::int32_t codes[] = {5,  25, 7,  2,  8,  3,  4,  6,  28, 29, 26, 9,  10, 11, 12,
                                13, 14, 0,  23, 1,  15, 16, 17, 24, 18, 19, 20, 21, 22};
  for (std::int32_t i = 0; i < 29; ++i) {
    EXPECT_EQ(space_index_to_code(i), codes[i]) << i;
    EXPECT_EQ(space_code_to_index(codes[i]), i) << codes[i];
  }
  // Anything outside the table falls back to the first entry, index 0 with code 5. An unknown
  // value therefore cannot be told from a real first entry.
  EXPECT_EQ(space_index_to_code(29), 5);
  EXPECT_EQ(space_code_to_index(27), 0);
  EXPECT_EQ(space_code_to_index(99), 0);
  // The 0x8000 bit is set aside while the low part is converted, index 3 to code 2, and comes back
  // as an upper half of all ones. The result is negative as a signed number, hence the cast.
  EXPECT_EQ(std::uint32_t(space_index_to_code(3 | 0x8000)), 0xFFFF0002u);
  EXPECT_EQ(std::uint32_t(space_code_to_index(2 | 0x8000)), 0xFFFF0003u);
}

TEST(TextHelpers, Table) {
  // Trimming works in place and takes spaces only from the two ends: inner spaces stay, and so do
  // the tabs tested below.
  std::string t = "  a b  ";
  trim_blanks(t);
  EXPECT_EQ(t, "a b");
  t = "   ";
  trim_blanks(t);
  EXPECT_EQ(t, "");
  t = "\ta\t";
  trim_blanks(t);
  EXPECT_EQ(t, "\ta\t");
  EXPECT_EQ(compare_text_nocase("ABC", "abc"), 0);
  EXPECT_EQ(compare_text_nocase("a", "B"), -1);
  EXPECT_EQ(compare_text_nocase("b", "A"), 1);
  EXPECT_EQ(compare_text_nocase("ab", "abc"), -1);
  // 0xE9 is 233 and sorts after 'a', which is 97. Compared as signed chars it would be -23 and
  // sort before it.
  EXPECT_EQ(compare_text_nocase("\xE9", "a"), 1);  // bytes compare unsigned
  EXPECT_FALSE(has_list_separator_chars(""));
  EXPECT_TRUE(has_list_separator_chars("Red (dark)"));
  EXPECT_TRUE(has_list_separator_chars("a,b"));
  EXPECT_TRUE(has_list_separator_chars("(a"));
  EXPECT_TRUE(has_list_separator_chars("a)"));
  EXPECT_FALSE(has_list_separator_chars("Dark Red"));
  EXPECT_EQ(hex_digit_value('7'), 7);
  EXPECT_EQ(hex_digit_value('c'), 12);
  EXPECT_EQ(hex_digit_value('F'), 15);
  // A character that is not a hex digit gives 0, the same as '0', so callers that care must check
  // it first.
  EXPECT_EQ(hex_digit_value('g'), 0);
  EXPECT_EQ(unicode_to_mac_roman(0x20AC), 0xDB);
  EXPECT_EQ(unicode_to_mac_roman(0xE9), 0x8E);
  EXPECT_EQ(unicode_to_mac_roman('A'), 'A');
  // 0 stands for a character with no Mac Roman equivalent.
  EXPECT_EQ(unicode_to_mac_roman(0x4E00), 0);
  // The top byte flips between 00 and FF and the colour bits stay, so a second call restores the
  // value.
  EXPECT_EQ(toggle_color_flag(0x123456), 0xFF123456u);
  EXPECT_EQ(toggle_color_flag(0xFF123456u), 0x123456u);
}

TEST(TextHelpers, DisplayDollarsBecomeBrackets) {
  // The backslashes are doubled for C++, so "\\[" is the two characters \[. A "$$" is replaced
  // only together with its partner, and a backslash takes the character after it out of the
  // search.
  const std::pair<const char*, const char*> cases[] = {
      {"$$x$$", "\\[x\\]"},
      {"$$a$$ and $$b^2$$", "\\[a\\] and \\[b^2\\]"},  // every pair, not the first only
      {"$a$ then $$b$$", "$a$ then \\[b\\]"},               // inline math stays
      {"\\$$$x$$", "\\$\\[x\\]"},  // an escaped dollar sign, then the pair
      {"\\$$x$$", "\\$$x$$"},        // the escaped sign does not open a pair: one "$$" alone
      // After an escaped backslash (a line break) the sign stands.
      {"$$\\Big\\\\$$", "\\[\\Big\\\\\\]"},
      {"\\\\$$x$$", "\\\\\\[x\\]"},
      {"$$x", "$$x"},                    // no pair
      {"no math", "no math"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(display_dollars_as_brackets(in), out) << in;
}

TEST(TextHelpers, StampDateFromTheProcessClock) {
  vq::test::install_fake_services();  // 2026-12-12 04:05:06
  // Month and day are written without padding, as "2027.1.2" below shows, while hours and minutes
  // keep two digits.
  EXPECT_EQ(format_stamp_date(), "2026.12.12 04:05");
  // Each change of the minute shows; one of the second alone has nothing to show.
  using vq::platform::local_time;
  const std::pair<local_time, const char*> later[] = {
      {{2026, 12, 12, 4, 6, 0}, "2026.12.12 04:06"},
      {{2026, 12, 12, 4, 6, 59}, "2026.12.12 04:06"},
      {{2027, 1, 2, 4, 6, 59}, "2027.1.2 04:06"},
  };
  for (const auto& [t, text] : later) {
    vq::platform::set_clock(std::make_unique<vq::platform::fixed_clock_source>(t));
    EXPECT_EQ(format_stamp_date(), text);
  }
  // Takes the fixed clock out again, so that later tests do not run on it.
  vq::test::reset_fake_services();
}

TEST(ColorUse, FieldsThatCountAndTheWalk) {
  ceq_ptr root(ceq::create(ceq_kind_box, 0, 0));
  ceq* second = ceq::create(ceq_kind_box, 0, 0);
  // The tree is two sibling boxes, with the character under the second. Colour 5 is thus reached
  // only by going to the next sibling and then down.
  root->next = second;
  ceq* ch = ceq::create(ceq_kind_char, 0, 'x');
  second->child = ch;
  ch->parent = second;
  root->color = 3;       // a box's own colour does not count
  root->frame_color = 4;  // its background does
  ch->color = 5;
  EXPECT_FALSE(is_color_used_in_tree(3, root.get()));
  EXPECT_TRUE(is_color_used_in_tree(4, root.get()));
  EXPECT_TRUE(is_color_used_in_tree(5, root.get()));  // a following sibling's child
  // A walk that starts from a missing child finds nothing and reports false.
  EXPECT_FALSE(is_color_used_in_tree(5, root->child));
  EXPECT_FALSE(is_color_used_in_tree(6, root.get()));
  // The whole table's answer in one walk: the second box's background is 0.
  EXPECT_EQ(colors_used_in_tree(root.get()), (std::vector<int32_t>{0, 4, 5}));
  // The walk goes forward and down but never back, so root's 4 is absent here. The lists are in
  // ascending order: visiting from root meets 4 before 0 and 5.
  EXPECT_EQ(colors_used_in_tree(second), (std::vector<int32_t>{0, 5}));
  EXPECT_TRUE(colors_used_in_tree(nullptr).empty());
  // Once cut off, the second box can no longer be reached through root's owner, and the next line
  // frees it with its child.
  root->next = nullptr;
  delete_node_tree(second);
}

TEST(ColorUse, ContentOfAPhantomCounts) {
  // A colour met only inside a phantom (of either kind) is still in use:
  // the content is saved and shows again when the phantom goes.
  for (const int32_t kind : {ceq_kind_vphantom, ceq_kind_hphantom}) {
    SCOPED_TRACE(kind);
    ceq_ptr root(ceq::create(ceq_kind_box, 0, 0));
    ceq* phantom = ceq::create(kind, 0, 0);
    auto* info = new cinfo_phantom;
    phantom->info = info;
    root->child = phantom;
    phantom->parent = root.get();
    // The content hangs from the phantom's info and not from its child pointer, so a walk over
    // children and siblings alone would miss both colours.
    info->content = ceq::create(ceq_kind_box, 0, 0);
    info->content->frame_color = 9;
    ceq* ch = ceq::create(ceq_kind_char, 0, 'x');
    ch->color = 8;
    info->content->child = ch;
    ch->parent = info->content;
    EXPECT_TRUE(is_color_used_in_tree(8, root.get()));
    EXPECT_TRUE(is_color_used_in_tree(9, root.get()));
    EXPECT_FALSE(is_color_used_in_tree(7, root.get()));
    // The 0 comes from a box whose background was left unset, such as root.
    EXPECT_EQ(colors_used_in_tree(root.get()), (std::vector<int32_t>{0, 8, 9}));
  }
}

TEST(ImportedSettings, PartsByMask) {
  ceqn_editor doc;
  ceqn_document_settings read;
  // Each part of the settings gets a value of its own, so the checks below can tell which parts
  // were copied.
  read.spacings[3] = cunit(2, 9.5f);
  read.styles[1].face = 3;
  read.sizes[0] = cunit(2, 20.0f);
  read.gaps[0][1] = 5;
  read.colors.install_defaults();
  color_unit_t custom{};
  custom.id = 20;
  std::strcpy(custom.name, "Custom");
  ASSERT_TRUE(read.colors.add_entry_with_id(custom));
  const std::int32_t colors_before = doc.colors.get_count();
  // This mask lets the spacings through but not the styles, sizes or colours. The gap table is
  // copied whatever the mask says.
  apply_imported_settings(doc, read, 0x000F);
  EXPECT_EQ(doc.spacings[3], cunit(2, 9.5f));
  EXPECT_NE(doc.styles[1].face, 3);
  EXPECT_NE(doc.sizes[0], cunit(2, 20.0f));
  EXPECT_EQ(doc.gap_table[0][1], 5);  // always
  EXPECT_EQ(doc.colors.get_count(), colors_before);
  // The same source is applied again with every part enabled, so what was held back above must now
  // arrive.
  apply_imported_settings(doc, read, k_settings_all_parts);
  EXPECT_EQ(doc.styles[1].face, 3);
  EXPECT_EQ(doc.sizes[0], cunit(2, 20.0f));
  EXPECT_EQ(doc.colors.get_count(), 10);
}

}  // namespace
