// Accent templates: an accent beside or above a whole expression. Children
// of fixed shapes at 100 % zoom (one point = one device unit).
#include <gtest/gtest.h>

#include "core/model/ceq.h"
#include "core/model/ceqn_kind_table.h"
#include "core/tables/spacing_index.h"
#include "elements/templates/ctempl_left_accent.h"
#include "elements/templates/ctempl_right_accent.h"
#include "elements/templates/ctempl_upper_accent.h"
#include "tests/templates/row_text.h"
#include "tests/templates/template_shapes.h"

namespace {

using shapes::R;

class AccentTemplateTest : public shapes::TemplateShapeTest {
 protected:
  void SetUp() override {
    TemplateShapeTest::SetUp();
    set_spacing(left_accent_offset, 2);
    set_spacing(right_accent_offset, 3);
    set_spacing(upper_accent_gap, 1);
    set_spacing(side_accent_height, 0);
  }
  // Content 20 x 12 (baseline 9, ink 1..12) unless narrowed; accent 6 x 8
  // with ink rows 1..5.
  ceq* laid_out(ceq_ptr& holder, ceq* templ, int32_t content_w = 20) {
    holder = in_box(templ);
    ceq* t = holder->child;
    shape(t->child, content_w, 12, 9, 1, 12);
    shape(t->child->next, 6, 8, 0, 1, 5);
    lay_out(t);
    return t;
  }
};

TEST_F(AccentTemplateTest, SideAccentsFollowTheInkAndLowerTheContent) {
  struct row {
    const char* name;
    ceq* (*make)(int32_t);
    float side_height;  // percent of the accent's height
    R content, accent;
    int32_t baseline;
  };
  const row rows[] = {
      // The content starts 2 after the accent's ink right (6).
      {"left", ctempl_left_accent::make_node, 0, {8, 0, 28, 12}, {0, 0, 6, 8}, 9},
      // Half the accent's height (8) lowers the content and the baseline by 4.
      {"left 50 %", ctempl_left_accent::make_node, 50, {8, 4, 28, 16}, {0, 0, 6, 8}, 13},
      // The accent starts 3 after the content's ink right (20).
      {"right", ctempl_right_accent::make_node, 0, {0, 0, 20, 12}, {23, 0, 29, 8}, 9},
      {"right 50 %", ctempl_right_accent::make_node, 50, {0, 4, 20, 16}, {23, 0, 29, 8}, 13},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    set_spacing(side_accent_height, r.side_height);
    ceq_ptr holder;
    ceq* t = laid_out(holder, r.make(1));
    EXPECT_EQ(R::of(t->child), r.content);
    EXPECT_EQ(R::of(t->child->next), r.accent);
    EXPECT_EQ(t->baseline, r.baseline);
    EXPECT_EQ(t->box.right, std::max(r.content.r, r.accent.r));
  }
}

TEST_F(AccentTemplateTest, UpperAccentGapFromTheInkAndCentring) {
  // Content 1 below the accent's ink bottom (5), not its box bottom (8); the
  // narrower accent is centred over the content.
  ceq_ptr holder;
  ceq* t = laid_out(holder, ctempl_upper_accent::make_node(1));
  EXPECT_EQ(R::of(t->child), (R{0, 6, 20, 18}));
  EXPECT_EQ(R::of(t->child->next), (R{7, 0, 13, 8}));
  EXPECT_EQ(R::of(t), (R{0, 0, 20, 18}));
  EXPECT_EQ(t->baseline, 15);

  // A content narrower than the accent is centred under it.
  ceq_ptr holder2;
  ceq* narrow = laid_out(holder2, ctempl_upper_accent::make_node(1), 4);
  EXPECT_EQ(R::of(narrow->child), (R{1, 6, 5, 18}));
  EXPECT_EQ(R::of(narrow->child->next), (R{0, 0, 6, 8}));
}

TEST_F(AccentTemplateTest, FactoriesGiveTheAccentItsPosition) {
  struct row {
    ceq* (*make)(int32_t);
    int32_t subtype, position;
  };
  const row rows[] = {{ctempl_left_accent::make_node, 48, 0},
                      {ctempl_upper_accent::make_node, 49, 2},
                      {ctempl_right_accent::make_node, 50, 1}};
  for (const row& r : rows) {
    ceq_ptr t(r.make(3));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->subtype, r.subtype);
    EXPECT_EQ(t->child->kind, ceq_kind_box);
    EXPECT_EQ(t->child->next->kind, ceq_kind_accent);
    EXPECT_EQ(t->child->next->subtype, r.position);
    EXPECT_EQ(t->info, nullptr);
    // An accent type outside 0..29 makes nothing.
    const int64_t live = ceq::live_count();
    EXPECT_EQ(r.make(30), nullptr);
    EXPECT_EQ(ceq::live_count(), live);
  }
}

TEST_F(AccentTemplateTest, NativeTextRoundTripsAndRefusals) {
  const char* texts[] = {
      "\\T(48){\\B{\\C(x)}\\A(0,3)}",
      "\\T(49){\\B{\\C(x)}\\A(2,1)}",
      "\\T(50){\\B{\\C(x)}\\A(1,3)}",
  };
  // A type this version does not know is kept too (drawn with symbol 0).
  for (const char* text : {texts[0], texts[1], texts[2], "\\T(50){\\B{\\C(x)}\\A(1,77)}"}) {
    ceq_ptr row = read_content(in_root(text));
    ASSERT_TRUE(row) << text;
    EXPECT_EQ(write_children(row.get()), text);
  }
  const int64_t live = ceq::live_count();
  const char* bad[] = {
      "\\T(49){\\B{\\C(x)}\\B{\\C(y)}}",  // a box where the accent belongs
      "\\T(49){\\A(2,1)\\B{\\C(x)}}",     // slots swapped
      "\\T(48){\\B{\\C(x)}\\A(0,3)",      // no closing brace
  };
  for (const char* text : bad) EXPECT_FALSE(read_content(in_root(text))) << text;
  EXPECT_EQ(ceq::live_count(), live);
}

}  // namespace
