// The tab control's layout: one row keeps natural widths; a tab that does not
// fit starts a row; rows are balanced from the last one up and, with more than
// one row, stretched to the full width; a label wider than the control is cut;
// the selected tab stands out; the page lies below the last row.
#include <gtest/gtest.h>

#include "ui/bars/tab_layout.h"

namespace {

using vq::platform::irect;

constexpr std::int32_t k_text = 12;  // label font height: a tab is 20 pixels high

TEST(TabLayout, OneRowKeepsNaturalWidthsAndTheSelectedTabStandsOut) {
  const tab_layout l = lay_out_tabs({60, 50}, {0, 0, 300, 80}, k_text, 0);
  ASSERT_EQ(l.rows, 1);
  EXPECT_EQ(l.tabs[0].tab, (irect{2, 2, 82, 24}));  // (4, 4, 80, 24) enlarged by 2
  EXPECT_EQ(l.tabs[0].label, (irect{10, 4, 70, 24}));
  EXPECT_EQ(l.tabs[1].tab, (irect{81, 4, 147, 24}));
  EXPECT_EQ(l.tabs[1].label, (irect{8, 4, 58, 24}));
  EXPECT_EQ(l.page, (irect{4, 28, 294, 76}));
  EXPECT_EQ(lay_out_tabs({}, {0, 0, 300, 80}, k_text, 0).page, (irect{4, 24, 294, 76}));
}

TEST(TabLayout, RowsAreStretchedToTheFullWidth) {
  // 198 pixels for tabs of 76, 76, 76 and 36: two rows of two.
  const tab_layout l = lay_out_tabs({60, 60, 60, 20}, {0, 0, 200, 100}, k_text, 3);
  ASSERT_EQ(l.rows, 2);
  EXPECT_EQ(l.tabs[0].row, 0);
  EXPECT_EQ(l.tabs[2].row, 1);
  EXPECT_EQ(l.tabs[0].tab, (irect{4, 4, 80, 24}));
  EXPECT_EQ(l.tabs[1].tab, (irect{81, 4, 197, 24}));  // to the width, less one
  EXPECT_EQ(l.tabs[1].label, (irect{28, 4, 88, 24}));  // centred in the 40 pixels it gained
  EXPECT_EQ(l.tabs[2].tab, (irect{4, 24, 80, 44}));
  EXPECT_EQ(l.tabs[3].tab, (irect{79, 22, 199, 44}));  // selected: 81..197 enlarged
  EXPECT_EQ(l.page.top, 48);
}

TEST(TabLayout, AShortLastRowTakesTrailingTabsOfTheRowAbove) {
  // Tabs of 56, 56, 56, 56 and 21: the first row holds three; the second row's
  // free half (58) takes the third tab down.
  const tab_layout l = lay_out_tabs({40, 40, 40, 40, 5}, {0, 0, 200, 100}, k_text, -1);
  ASSERT_EQ(l.rows, 2);
  EXPECT_EQ(l.tabs[1].row, 0);
  EXPECT_EQ(l.tabs[2].row, 1);
  EXPECT_EQ(l.tabs[2].tab.left, 4);  // at the front of the lower row
  EXPECT_EQ(l.tabs[3].tab.left, 4 + 56 + 1);
  EXPECT_EQ(l.tabs[1].tab.right, 197);
  EXPECT_EQ(l.tabs[4].tab.right, 197);
}

TEST(TabLayout, ALabelWiderThanTheControlIsCut) {
  const tab_layout l = lay_out_tabs({500}, {0, 0, 200, 60}, k_text, -1);
  ASSERT_EQ(l.rows, 1);
  EXPECT_EQ(l.tabs[0].tab, (irect{4, 4, 202, 24}));
  EXPECT_EQ(l.tabs[0].label.right, 8 + 500 - (516 - 198));
}

TEST(TabLayout, TheSelectedTabIsHitFirst) {
  const tab_layout l = lay_out_tabs({60, 50}, {0, 0, 300, 80}, k_text, 1);
  EXPECT_EQ(tab_at(l, 1, 79, 10), 1);  // where the enlarged tab covers its neighbour
  EXPECT_EQ(tab_at(l, 1, 10, 10), 0);
  EXPECT_EQ(tab_at(l, 1, 10, 50), -1);
}

}  // namespace
