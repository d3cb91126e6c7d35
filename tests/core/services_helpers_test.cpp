/*
 * Checks small helpers used across the core: rounding, layout resolution, the metafile flag, text
 * hashing, code page lookups, the native date, message boxes and the run state. The first group
 * needs no preparation. The later tests replace the process-wide clock or notifier or change the
 * run state, so they share a fixture that resets all three after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/services/code_page.h"
#include "core/services/layout_numbers.h"
#include "core/services/message_box.h"
#include "core/services/metafile_state.h"
#include "core/services/native_date.h"
#include "core/services/run_state.h"
#include "core/services/text_hash.h"
#include "platform/clock_source.h"
#include "platform/fixed_clock_source.h"
#include "platform/notifier.h"
#include "platform/recording_notifier.h"

namespace {

TEST(RoundToInt, AddsHalfAndTruncatesTowardZero) {
  const std::pair<double, std::int32_t> cases[] = {
      {2.5, 3},   {2.49, 2},  {-2.7, -2}, {-0.5, 0},  {-0.6, 0},  {-1.5, -1},
      {-1.6, -1}, {-2.5, -2}, {0.0, 0},   {1e10, std::numeric_limits<std::int32_t>::max()},
      {-1e10, std::numeric_limits<std::int32_t>::min()},
  };
  // Adds 0.5 and drops the fraction toward zero, which treats negative values differently: -1.5
  // becomes -1.0 and gives -1, -2.7 becomes -2.2 and gives -2, and -0.6 becomes -0.1 and gives 0.
  // Values too large for 32 bits stop at the nearest limit.
  for (const auto& [x, want] : cases) EXPECT_EQ(round_to_int(x), want) << x;
  // The sum is taken in double: a float just below one half does not round up.
  EXPECT_EQ(round_to_int(0.49999997f), 0);
  // C++ leaves the cast of NaN or infinity to an integer undefined, so both have to be handled
  // before it: NaN gives 0, infinity the largest integer.
  EXPECT_EQ(round_to_int(std::nanf("")), 0);
  EXPECT_EQ(round_to_int(std::numeric_limits<float>::infinity()),
            std::numeric_limits<std::int32_t>::max());
}

TEST(LayoutDpi, IsSeventyTwo) {
  // With 72 dots per inch, one layout unit is one point.
  EXPECT_EQ(get_layout_dpi_x(), 72);
  EXPECT_EQ(get_layout_dpi_y(), 72);
}

TEST(MetafileState, ScopesNestAndRestore) {
  EXPECT_FALSE(is_drawing_metafile());
  {
    metafile_drawing_scope outer;
    EXPECT_TRUE(is_drawing_metafile());
    {
      metafile_drawing_scope inner;
      EXPECT_TRUE(is_drawing_metafile());
    }
    // The end of the inner scope must not clear the flag while the outer one is still open; a
    // scope that simply set it to false would fail here.
    EXPECT_TRUE(is_drawing_metafile());
  }
  EXPECT_FALSE(is_drawing_metafile());
}

TEST(TextHash, LastByteFirstTimes31Unsigned) {
  EXPECT_EQ(text_hash(""), 0);
  EXPECT_EQ(text_hash("a"), 97);
  // Starts with the last byte: 'b' is 98, times 31, plus 97 for 'a', which makes 3135.
  EXPECT_EQ(text_hash("ab"), 98 * 31 + 97);
  EXPECT_EQ(text_hash("\xFF"), 255);  // a high byte counts as unsigned
  // The literal is split because "\xE9a" would be read as one longer hexadecimal escape.
  EXPECT_EQ(text_hash("\xE9" "a"), 97 * 31 + 0xE9);
  // Reading last to first equals the well-known first-to-last hash of the reversed text,
  // including its 32-bit wrap-around.
  EXPECT_EQ(text_hash("olleh"), 99162322);
  // The sum passes 32 bits here and wraps to a negative result.
  EXPECT_EQ(text_hash("dlroW olleH"), -862545276);
}

TEST(CodePageHelpers, ForwardToPlatform) {
  EXPECT_EQ(cp1252_to_unicode(0x80), 0x20AC);
  // 0x9D has no character in code page 1252 and gives 0. In the other direction, a character the
  // page lacks comes back unchanged, as 0x3042 does below.
  EXPECT_EQ(cp1252_to_unicode(0x9D), 0);
  EXPECT_EQ(unicode_to_cp1252(0x2026), 0x85);
  EXPECT_EQ(unicode_to_cp1252(0x3042), 0x3042);
}

class ServiceHelpers : public ::testing::Test {
 protected:
  // Runs even when a test fails, so a fixed clock or a recording notifier does not stay in place
  // for the tests that follow.
  void TearDown() override {
    vq::platform::reset_notifier();
    vq::platform::reset_clock();
    reset_run_state();
  }
};

TEST_F(ServiceHelpers, NativeDateFromTheClock) {
  using vq::platform::local_time;
  // Month, day and year come in that order. The year is padded with a space to four places, as 999
  // shows, and the parts of the time with zeros to two.
  const std::pair<local_time, const char*> cases[] = {
      {{2007, 3, 5, 9, 4, 7}, "3, 5, 2007, 09:04:07"},
      {{2026, 12, 31, 23, 59, 59}, "12, 31, 2026, 23:59:59"},
      {{999, 1, 1, 0, 0, 0}, "1, 1,  999, 00:00:00"},
  };
  for (const auto& [t, text] : cases) {
    vq::platform::set_clock(std::make_unique<vq::platform::fixed_clock_source>(t));
    EXPECT_EQ(format_native_date(), text);
  }
}

TEST_F(ServiceHelpers, MessagePrintfShowsWholeTextOnce) {
  // The cast is valid because set_notifier returns the object installed by this same call. The
  // reference can be used until the fixture's TearDown resets the notifier.
  auto& rec = static_cast<vq::platform::recording_notifier&>(
      vq::platform::set_notifier(std::make_unique<vq::platform::recording_notifier>()));
  show_message_printf("Invalid File Format!");
  const std::string long_name(3000, 'x');  // beyond the old 1024-byte buffer
  show_message_printf("Glyph %d of \"%s\" is not supported (%.1f)", 12, long_name.c_str(), 2.5);
  // Both entries are indexed below, so a missing message has to stop the test; a message shown
  // twice fails here as well.
  ASSERT_EQ(rec.entries().size(), 2u);
  EXPECT_EQ(rec.entries()[0].text, "Invalid File Format!");
  EXPECT_EQ(rec.entries()[0].what, vq::platform::recording_notifier::kind::ok);
  EXPECT_EQ(rec.entries()[1].text,
            "Glyph 12 of \"" + long_name + "\" is not supported (2.5)");
}

TEST_F(ServiceHelpers, RunStateListsMissingFontsAndResets) {
  app_run_state& state = get_run_state();
  EXPECT_TRUE(state.missing_fonts.empty());
  state.add_missing_font("VQTimes");
  state.add_missing_font("Foo Bar");
  EXPECT_EQ(state.missing_fonts, "VQTimes, Foo Bar");
  // Taking the list also empties it, so the next font starts a new list without a leading comma.
  EXPECT_EQ(state.take_missing_fonts(), "VQTimes, Foo Bar");
  EXPECT_TRUE(state.missing_fonts.empty());
  state.add_missing_font("Baz");
  EXPECT_EQ(state.missing_fonts, "Baz");

  EXPECT_TRUE(state.alert_older_format);
  EXPECT_TRUE(state.alert_newer_format);
  EXPECT_FALSE(is_ole_launch());
  // Both flags are moved away from their defaults, so the checks after the reset can't pass by
  // accident.
  state.alert_newer_format = false;
  state.ole_launch = true;
  EXPECT_TRUE(is_ole_launch());
  reset_run_state();
  EXPECT_TRUE(get_run_state().alert_newer_format);
  EXPECT_FALSE(is_ole_launch());
  EXPECT_TRUE(get_run_state().missing_fonts.empty());
}

}  // namespace
