/*
 * Checks that the tables behind the spacing pages agree with each other. A parameter index leads
 * through spacing_parameter_editor to a tab and a row, the tab is a position in spacing_pages(),
 * and the page found there gives the row's label and picture number. A picture number leads on to
 * a resource, and the resource to a caption. The tests follow these links and compare the rows
 * with the page layouts, so a row that is missing or entered twice shows up here.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/core/dialogs/style/spacing_pages.h"
#include "core/model/ceqn.h"

namespace vq::test {
namespace {

TEST(SpacingPages, EveryParameterHasOneRowButTheTenCarriedOver) {
  // Counts the controls that edit a parameter, so that two rows for one index fail as surely as
  // none.
  std::map<std::int32_t, int> editors;
  for (const spacing_page& page : spacing_pages()) {
    for (const spacing_row& r : page.rows) ++editors[r.index];
    if (page.extra.what != spacing_extra::kind::none) ++editors[page.extra.index];
  }
  const std::set<std::int32_t> unedited{38, 52, 53, 54, 123, 133, 134, 140, 141, 142};
  for (std::int32_t index = 0; index < k_spacing_count; ++index) {
    const int expected = unedited.count(index) ? 0 : 1;
    // The count is asked first because at() throws for a missing index, and operator[] would add
    // an entry and spoil the size check below.
    EXPECT_EQ(editors.count(index) ? editors.at(index) : 0, expected) << "parameter " << index;
    EXPECT_EQ(spacing_parameter_editor(index).has_value(), expected == 1) << "parameter " << index;
  }
  // The loop looks only at indexes below k_spacing_count; a row with an index outside that range
  // would show here as one entry too many.
  EXPECT_EQ(editors.size(), std::size_t(k_spacing_count - unedited.size()));
}

TEST(SpacingPages, TheIndexNamesPageAndRow) {
  struct expected {
    std::int32_t index;
    const char* page;
    std::int32_t row;
    const char* label;
  };
  const expected cases[] = {
      {0, "CPageFence", 1, "Overhang adjustment"},   {24, "CPageRoot", 4, "Script vertical gap"},
      {94, "CPageRoot2", 3, "Sub-box line thickness"}, {117, "CPageBounding", 8, "Max. Equation Width"},
      {130, "CPageBounding", 9, "Shift the EPS Baseline"}, {144, "CPageArrow", 2, "Center arrow height"},
      {121, "CPageBounding", 0, "Baseline Location"},
      {143, "CPageScript2", 0, "Apply Char's 'Sub/Superscript Bfr gaps' for Under/Over Bars"},
  };
  for (const expected& e : cases) {
    const auto where = spacing_parameter_editor(e.index);
    ASSERT_TRUE(where) << e.index;
    const spacing_page& page = spacing_pages()[static_cast<std::size_t>(where->tab)];
    EXPECT_STREQ(page.name, e.page);
    EXPECT_EQ(where->row, e.row);
    // Row 0 is not in the page's rows: it stands for the extra control, whose label is kept in
    // page.extra.
    if (e.row == 0) {
      EXPECT_STREQ(page.extra.label, e.label);
    } else {
      ASSERT_NE(find_spacing_row(page, e.row), nullptr);
      EXPECT_STREQ(find_spacing_row(page, e.row)->label, e.label);
    }
  }
}

TEST(SpacingPages, TabOrderControlsLayoutAndPictures) {
  const auto pages = spacing_pages();
  ASSERT_EQ(pages.size(), 17u);
  EXPECT_STREQ(pages.front().heading, "Fences and Vertical Bars");
  EXPECT_STREQ(pages.back().name, "CPageBounding");
  for (const spacing_page& page : pages) {
    std::set<std::int32_t> rows;
    for (const spacing_row& r : page.rows) {
      EXPECT_TRUE(r.row >= 1 && r.row <= 10) << page.name;
      // insert() reports false for a row number already seen, so two rows of a page cannot share a
      // number.
      EXPECT_TRUE(rows.insert(r.row).second) << page.name << " row " << int(r.row);
      EXPECT_TRUE(r.picture_no >= 1 && r.picture_no <= page.picture_count) << page.name;
    }
    if (page.layout.empty()) continue;
    // A layout shows every row once, and the extra control exactly when there is one.
    std::multiset<std::int32_t> shown;
    int extras = 0;
    for (const spacing_layout_item& item : page.layout) {
      if (item.what == spacing_layout_item::kind::row) shown.insert(item.row);
      if (item.what == spacing_layout_item::kind::extra) ++extras;
    }
    // Comparing as sets finds a row left out or unknown; comparing sizes then finds one laid out
    // twice, because the multiset keeps repeats.
    EXPECT_EQ(std::set<std::int32_t>(shown.begin(), shown.end()), rows) << page.name;
    EXPECT_EQ(shown.size(), rows.size()) << page.name;
    EXPECT_EQ(extras, page.extra.what == spacing_extra::kind::none ? 0 : 1) << page.name;
  }
  // The export page's rows 8 and 9 show pictures 13 and 14; its choice 7 to 12.
  const spacing_page& bounding = pages.back();
  EXPECT_EQ(find_spacing_row(bounding, 8)->picture_no, 13);
  EXPECT_EQ(find_spacing_row(bounding, 9)->picture_no, 14);
  // The entries of the choice take consecutive pictures: first picture 7 and six entries give 7 +
  // 6 - 1 = 12.
  EXPECT_EQ(bounding.extra.first_picture_no + std::int32_t(bounding.extra.entries.size()) - 1, 12);
  // Row numbers may have gaps, so a lookup by number can give a null pointer and must not be
  // treated as a position.
  EXPECT_EQ(find_spacing_row(bounding, 7), nullptr);
}

TEST(SpacingPages, RowsThatShareAPictureShareItsCard) {
  const auto pages = spacing_pages();
  const spacing_page& fence = pages[0];
  const spacing_page& fract = pages[1];
  const spacing_page& bounding = pages.back();
  struct expected {
    const spacing_page* page;
    std::int32_t picture_no;
    std::int32_t resource;
    const char* caption;
  };
  // Fraction pictures 3 and 4 both lead to resource 253, whose caption joins the labels of both
  // rows with " / ". Picture 11 belongs to a choice, so its caption is the choice's label followed
  // by the entry. Numbers that name no picture, such as 0 or 15, give resource 0 and an empty
  // caption.
  const expected cases[] = {
      {&fract, 3, 253, "Bar overhang / Bar thinkness"},
      {&fract, 4, 253, "Bar overhang / Bar thinkness"},
      {&fract, 5, 255, "Sub-bar thinkness"},
      {&fence, 2, 244, "Overhang adjustment / Horizontal gap"},
      {&pages[4], 9, 1689, "Apply Char's 'Sub/Superscript Bfr gaps' for Under/Over Bars"},
      {&bounding, 11, 1660, "Baseline Location: Top of equation"},
      {&bounding, 13, 1471, "Max. Equation Width"},
      {&bounding, 15, 0, ""},
      {&fract, 0, 0, ""},
  };
  for (const expected& e : cases) {
    SCOPED_TRACE(testing::Message() << e.page->name << " " << e.picture_no);
    EXPECT_EQ(picture_resource(*e.page, e.picture_no), e.resource);
    // The caption is looked up by resource and not by picture number, which is how rows sharing a
    // picture come to share the caption too.
    EXPECT_EQ(picture_caption(*e.page, e.resource), e.caption);
  }
}

}  // namespace
}  // namespace vq::test
