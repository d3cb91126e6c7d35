/*
 * Checks the choices behind a fence dialog: the table between list entries and glyph numbers, the
 * left and right picks, the digit filter and the height texts. A fence_sides object carries state
 * from click to click, so the order of the clicks in a test decides the result. The other
 * functions are called with plain values and share no state.
 */
#include "app/core/dialogs/fence_choices.h"

#include <gtest/gtest.h>

namespace {

TEST(FenceChoices, GlyphTableBothWays) {
  EXPECT_EQ(fence_glyph_of_entry(0), 3);    // (
  EXPECT_EQ(fence_glyph_of_entry(15), 8);   // }
  EXPECT_EQ(fence_glyph_of_entry(24), 57);  // triple bar
  EXPECT_EQ(fence_glyph_of_entry(25), -1);
  EXPECT_EQ(fence_glyph_of_entry(26), -1);
  EXPECT_EQ(fence_glyph_of_entry(-1), -1);
  for (std::int32_t i = 0; i < k_fence_none; ++i) EXPECT_EQ(fence_entry_of_glyph(fence_glyph_of_entry(i)), i);
  EXPECT_EQ(fence_entry_of_glyph(-1), k_fence_none);
  EXPECT_EQ(fence_entry_of_glyph(99), k_fence_none);
}

TEST(FenceChoices, SymmetricalClicksMirror) {
  struct mirror_case {
    std::int32_t left, right;
  } cases[] = {{2, 15}, {11, 11}, {12, 12}, {24, 24}, {1, 14}, {13, 0}, {23, 10}};
  for (const auto& c : cases) {
    fence_sides s;
    s.click_left(c.left);
    EXPECT_EQ(s.right, c.right) << c.left;
  }
  // Without symmetry a left click leaves the right side at its starting entry, 13, instead of
  // mirroring 2 to 15.
  fence_sides off;
  off.symmetrical = false;
  off.click_left(2);
  EXPECT_EQ(off.right, 13);
}

TEST(FenceChoices, NewFenceKeepsOneSymbol) {
  fence_sides s;
  s.symmetrical = false;
  s.click_right(k_fence_none);
  s.click_left(k_fence_none);
  EXPECT_EQ(s.left, k_fence_none);
  // Clearing the second side brings the other one back to its default: 13 on the right here, 0 on
  // the left below. With change_current set, both sides may stay empty.
  EXPECT_EQ(s.right, 13);
  s.click_right(k_fence_none);
  EXPECT_EQ(s.left, 0);
  fence_sides change;
  change.change_current = true;
  change.symmetrical = false;
  change.click_left(k_fence_none);
  change.click_right(k_fence_none);
  EXPECT_EQ(change.left, k_fence_none);
  EXPECT_EQ(change.right, k_fence_none);
}

TEST(FenceChoices, DigitsOnly) {
  std::int32_t caret = 2;
  // The caret moves back by one for a character removed before it, here from 2 to 1.
  EXPECT_EQ(keep_digits("1a2", caret), "12");
  EXPECT_EQ(caret, 1);
  caret = 2;
  EXPECT_EQ(keep_digits("-7", caret), "7");
  EXPECT_EQ(caret, 1);
  caret = 0;
  EXPECT_EQ(keep_digits("", caret), "0");
  caret = 3;
  // The literal is split because a 5 directly after \xA0 would be read as part of the hex escape.
  EXPECT_EQ(keep_digits("4\xE2\x91\xA0" "5", caret), "45");  // a double-byte digit is removed
  EXPECT_EQ(caret, 2);
}

TEST(FenceChoices, HeightTexts) {
  // Level +3 with 10 % shown in %: 15 on each end.
  fence_height_texts t = fence_height_text(3, 1, 10.0f, 1, 12.0f, 12.0f);
  EXPECT_EQ(t.each_end, "+15");
  EXPECT_EQ(t.total, "130 %");
  // 10 % of a 12 pt full size shown in points: 1.2 pt a step.
  t = fence_height_text(-2, 1, 10.0f, 2, 0.0f, 12.0f);
  // Two steps down make -2.4 pt, half of it at each end, and 12 - 2.4 leaves 9.6 pt in total.
  EXPECT_EQ(t.each_end, "-1.2");
  EXPECT_EQ(t.total, "9.6 pt");
}

}  // namespace
