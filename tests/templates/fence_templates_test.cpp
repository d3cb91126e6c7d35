// Fence templates: one- and two-sided fences around a content box and the
// middle bar between two boxes. Glyph sizes come from the glyph classes, so
// the fence checks compare positions with the sized glyphs; the middle bar
// sizes its bar itself and is checked exactly. Device units at 100 % zoom,
// spacings in points (1 pt = 1 unit).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/base/vq_error.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceqn_kind_table.h"
#include "core/model/cinfo_align.h"
#include "core/native/ceq_ptr.h"
#include "core/services/user_settings.h"
#include "core/tables/spacing_index.h"
#include "elements/celem_box.h"
#include "elements/templates/ctempl_left.h"
#include "elements/templates/ctempl_left_right.h"
#include "elements/templates/ctempl_mid.h"
#include "elements/templates/ctempl_right.h"
#include "tests/templates/template_shapes.h"

namespace {

using shapes::nth;
using shapes::R;

cinfo_align* align_info(ceq* n) { return static_cast<cinfo_align*>(n->info); }

class FenceTemplateTest : public shapes::TemplateShapeTest {
 protected:
  void SetUp() override {
    TemplateShapeTest::SetUp();
    set_spacing(fence_gap, 2);
    set_spacing(bar_gap, 5);
    set_spacing(bar_thickness, 3);
    set_spacing(fence_min_width, 20);
  }
  // Gives a box one character so that it counts as having content.
  static void fill(ceq* box) { set_children(box, ceq::create(ceq_kind_char, 0, 'x')); }
};

TEST_F(FenceTemplateTest, FactoriesMakeTheGlyphOfEachCodeAndTakeTheModeFromValign) {
  set_user_setting(&user_settings::valign, 4);
  ceq_ptr both(ctempl_left_right::make_node(3, 22));
  ASSERT_NE(both, nullptr);
  EXPECT_EQ(both->subtype, 0);
  EXPECT_EQ(nth(both.get(), 0)->kind, ceq_kind_box);
  EXPECT_EQ(nth(both.get(), 1)->subtype, 3);
  EXPECT_EQ(nth(both.get(), 2)->subtype, 22);
  EXPECT_EQ(align_info(both.get())->mode, 4);
  EXPECT_EQ(align_info(both.get())->align, 0);
  // A right parenthesis may open a left fence; an unknown code makes the fallback glyph.
  ceq_ptr left(ctempl_left::make_node(4));
  EXPECT_EQ(nth(left.get(), 1)->subtype, 4);
  ceq_ptr right(ctempl_right::make_node(99));
  EXPECT_EQ(nth(right.get(), 1)->subtype, -1);
  set_user_setting(&user_settings::valign, 2);
}

TEST_F(FenceTemplateTest, EveryFenceCodeMakesItsOwnGlyphOnEitherSide) {
  for (int32_t code : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 22, 24, 33, 34, 39, 40, 57, 63, 64, 65, 66, 67, 68}) {
    ceq_ptr t(ctempl_left_right::make_node(code, code));
    ASSERT_NE(t, nullptr) << code;
    EXPECT_EQ(nth(t.get(), 1)->subtype, code);
    EXPECT_EQ(nth(t.get(), 2)->subtype, code);
    // Each glyph is sized by its own class: it gets a height beside empty content.
    ceq_ptr row = in_box(t.release());
    lay_out(row->child);
    EXPECT_GT(nth(row->child, 1)->box.height(), 0) << code;
    EXPECT_GT(nth(row->child, 2)->box.height(), 0) << code;
  }
}

TEST_F(FenceTemplateTest, MiddleBarTakesOnlyTheThreeBars) {
  for (int32_t code : {22, 24, 57}) {
    ceq_ptr mid(ctempl_mid::make_node(code));
    ASSERT_NE(mid, nullptr) << code;
    EXPECT_EQ(nth(mid.get(), 2)->subtype, code);
    EXPECT_EQ(count_siblings(mid->child), 3);
  }
  const int64_t live = ceq::live_count();
  EXPECT_EQ(ctempl_mid::make_node(3), nullptr);
  EXPECT_EQ(ceq::live_count(), live);  // nothing half built is left behind
}

TEST_F(FenceTemplateTest, EmptyContentTakesTheMinimumWidthBetweenTheGlyphs) {
  ceq_ptr row = in_box(ctempl_left_right::make_node(3, 4));
  ceq* t = row->child;
  ceq *k = nth(t, 0), *gl = nth(t, 1), *gr = nth(t, 2);
  lay_out(t);
  EXPECT_EQ(k->box.width(), 20);
  EXPECT_EQ(k->box.left, gl->box.right + 2);  // fence_gap
  EXPECT_EQ(gr->box.left, k->box.right + 2);
  EXPECT_EQ(gl->value, 3);  // bar_thickness
  EXPECT_EQ(gr->value, 3);
  EXPECT_GT(gl->box.height(), 0);
  EXPECT_EQ(R::of(t), (R{0, 0, gr->box.right, std::max({k->box.bottom, gl->box.bottom, gr->box.bottom})}));
}

TEST_F(FenceTemplateTest, NarrowContentIsCentredInTheMinimumField) {
  // Content 8 wide: 6 units of the 12 short go before it; the two-sided fence
  // puts the other 6 after it, the one-sided fences do not.
  ceq_ptr row = in_box(ctempl_left_right::make_node(5, 6));
  ceq* t = row->child;
  ceq *k = nth(t, 0), *gl = nth(t, 1), *gr = nth(t, 2);
  fill(k);
  shape(k, 8, 12, 9, 0, 12);
  lay_out(t);
  EXPECT_EQ(k->box.left, gl->box.right + 2 + 6);
  EXPECT_EQ(gr->box.left, k->box.right + 2 + 6);

  ceq_ptr row2 = in_box(ctempl_right::make_node(6));
  ceq* t2 = row2->child;
  fill(nth(t2, 0));
  shape(nth(t2, 0), 8, 12, 9, 0, 12);
  lay_out(t2);
  EXPECT_EQ(nth(t2, 0)->box.left, 6);
  EXPECT_EQ(nth(t2, 1)->box.left, nth(t2, 0)->box.right + 2);
}

TEST_F(FenceTemplateTest, MinimumWidthIsTruncatedOnTheLeftAndRoundedOnTheRight) {
  set_spacing(fence_min_width, 20.6f);
  ceq_ptr a = in_box(ctempl_left::make_node(3));
  ceq_ptr b = in_box(ctempl_right::make_node(4));
  lay_out(a->child);
  lay_out(b->child);
  EXPECT_EQ(nth(a->child, 0)->box.width(), 20);
  EXPECT_EQ(nth(b->child, 0)->box.width(), 21);
}

TEST_F(FenceTemplateTest, BarsKeepTheBarGapAndFencesTheFenceGap) {
  struct gap_case {
    int32_t code;
    int32_t gap;
  };
  for (const gap_case& c : {gap_case{3, 2}, gap_case{7, 2}, gap_case{22, 5}, gap_case{24, 5}, gap_case{57, 5}}) {
    ceq_ptr row = in_box(ctempl_left::make_node(c.code));
    ceq* t = row->child;
    lay_out(t);
    EXPECT_EQ(nth(t, 0)->box.left, nth(t, 1)->box.right + c.gap) << c.code;
  }
}

TEST_F(FenceTemplateTest, BoldGlyphsDrawThickerLinesAndNeverThinnerThanOneUnit) {
  ceq_ptr row = in_box(ctempl_left_right::make_node(22, 22));
  ceq* t = row->child;
  nth(t, 1)->font.face_flags = myfont::face_bold;
  lay_out(t);
  EXPECT_EQ(nth(t, 1)->value, 4);  // 3 x 1.2 = 3.6, rounded
  EXPECT_EQ(nth(t, 2)->value, 3);
  set_spacing(bar_thickness, 0.2f);
  lay_out(t);
  EXPECT_EQ(nth(t, 2)->value, 1);
}

TEST_F(FenceTemplateTest, TheLowerBaselineWinsAndBecomesTheTemplatesBaseline) {
  // Content with a shallow and with a deep baseline.
  for (int32_t baseline : {1, 60}) {
    ceq_ptr row = in_box(ctempl_left_right::make_node(3, 4));
    ceq* t = row->child;
    ceq *k = nth(t, 0), *gl = nth(t, 1), *gr = nth(t, 2);
    fill(k);
    shape(k, 30, 70, baseline, 0, 70);
    lay_out(t);
    EXPECT_EQ(std::min(k->box.top, gl->box.top), 0) << baseline;
    EXPECT_EQ(gl->box.top, gr->box.top) << baseline;
    EXPECT_EQ(t->baseline, k->box.top + k->baseline) << baseline;
  }
}

// Bars as fences in the centred semi-fixed mode (4) and the fixed mode (5),
// read from a text and made by the factory: every bar has its height, and in
// mode 4 its middle lies on the middle of the minus sign (the fake face's box
// glyph, 3 units above the baseline), as a parenthesis's does.
TEST_F(FenceTemplateTest, BarFencesStandAroundTheirContentInModesFourAndFive) {
  for (int32_t mode : {4, 5}) {
    for (bool read : {true, false}) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << (read ? " read" : " made"));
      ceq_ptr row;
      if (read) {
        row = read_content("\\B{\\T(0," + std::to_string(mode) + "){\\B{\\C(x)}\\V(22)\\V(24)}}");
      } else {
        row = in_box(ctempl_left_right::make_node(22, 24));
        align_info(row->child)->mode = mode;
        fill(nth(row->child, 0));
      }
      ASSERT_TRUE(row);
      doc.relayout_full(row.get());
      ceq* t = row->child;
      for (ceq* bar : {nth(t, 1), nth(t, 2)}) {
        EXPECT_EQ(bar->box.height(), 12);  // the size: both modes at content of one line
        const int32_t middle_above_baseline = t->baseline - (bar->box.top + bar->box.bottom) / 2;
        if (mode == 4) EXPECT_EQ(middle_above_baseline, 3);
        if (mode == 5) EXPECT_EQ(bar->baseline, 10);  // trunc(12 x 0.85)
      }
    }
  }
}

// The extra height steps of a text are held to the dialog's -10..+10 when
// read, in every mode and for the middle bar too, so no glyph length can
// overflow; the held count is what is written back.
TEST_F(FenceTemplateTest, StepCountsFromATextAreHeldToTen) {
  for (const char* glyphs : {"\\V(3)\\V(4)", "\\V(22)\\V(57)", "\\V(9)\\V(33)"}) {
    for (int mode = 0; mode <= 5; ++mode) {
      for (const char* steps : {"2000000000", "-2000000000", "11", "-11"}) {
        const std::string m = std::to_string(mode);
        const std::string text = "\\T(0," + m + "," + steps + "){\\B{\\C(x)}" + glyphs + "}";
        SCOPED_TRACE(text);
        ceq_ptr row = read_content("\\B{" + text + "}");
        ASSERT_TRUE(row);
        ceq* t = row->child;
        const int32_t held = steps[0] == '-' ? -10 : 10;
        EXPECT_EQ(align_info(t)->align_value, held);
        lay_out(t);
        EXPECT_LT(nth(t, 1)->box.height(), 1000);
        EXPECT_EQ(write_children(row.get()),
                  "\\T(0," + m + "," + std::to_string(held) + "){\\B{\\C(x)}" + glyphs + "}");
      }
    }
  }
  ceq_ptr mid = read_content("\\B{\\T(5,0,2000000000){\\B{\\C(x)}\\B{\\C(y)}\\V(22)}}");
  ASSERT_TRUE(mid);
  EXPECT_EQ(align_info(mid->child)->align_value, 10);
  // Counts inside the range stand as read.
  ceq_ptr inside = read_content("\\B{\\T(1,1,-10){\\B{\\C(x)}\\V(3)}}");
  ASSERT_TRUE(inside);
  EXPECT_EQ(align_info(inside->child)->align_value, -10);
}

TEST_F(FenceTemplateTest, SizeLevelReachesEveryChild) {
  ceq_ptr t(ctempl_left_right::make_node(3, 4));
  t->reset_format(2);
  ctempl_left_right::instance.set_size_level(t.get(), 2);
  for (ceq* c = t->child; c; c = c->next) EXPECT_EQ(c->level, 2);
}

// ---- Middle bar ------------------------------------------------------------

class MidBarTest : public FenceTemplateTest {
 protected:
  // First box 10 x 20 (baseline 15), second 12 x 30 (baseline 20).
  ceq* make(int32_t code, int32_t mode, int32_t steps) {
    row = in_box(ctempl_mid::make_node(code));
    ceq* t = row->child;
    align_info(t)->mode = mode;
    align_info(t)->align_value = steps;
    shape(nth(t, 0), 10, 20, 15, 0, 20);
    shape(nth(t, 1), 12, 30, 20, 0, 30);
    return t;
  }
  ceq_ptr row;
};

TEST_F(MidBarTest, BalancedModeSpansTheTallerBoxAndSitsBothOnItsBaseline) {
  set_spacing(bar_height_adjust, 2);
  ceq* t = make(22, 0, 0);
  lay_out(t);
  ceq *a = nth(t, 0), *b = nth(t, 1), *g = nth(t, 2);
  EXPECT_EQ(R::of(g), (R{15, 0, 18, 34}));  // 30 + 2 x 2 high, 3 wide, bar_gap 5
  EXPECT_EQ(g->baseline, 22);               // the deeper baseline, 2 lower
  EXPECT_EQ(R::of(a), (R{0, 7, 10, 27}));
  EXPECT_EQ(R::of(b), (R{23, 2, 35, 32}));
  EXPECT_EQ(t->baseline, 22);
  EXPECT_EQ(g->value, 3);
}

TEST_F(MidBarTest, NegativeExtensionNeverMakesTheBarShorterThanTwoPoints) {
  set_spacing(bar_height_adjust, -20);  // 30 - 40 < 2: extension 2 - 15 = -13
  ceq* t = make(22, 0, 0);
  lay_out(t);
  EXPECT_EQ(nth(t, 2)->box.height(), 4);  // 30 - 26
  EXPECT_EQ(nth(t, 2)->baseline - nth(t, 2)->box.top, 7);
}

TEST_F(MidBarTest, HugeStepCountsFromATextGiveTheLongestBarNotAnOverflow) {
  ceq* t = make(22, 0, 2000000000);
  lay_out(t);
  EXPECT_EQ(nth(t, 2)->box.bottom, 1 << 24);
  ceq* u = make(22, 5, -2000000000);
  lay_out(u);
  EXPECT_EQ(nth(u, 2)->box.height(), 2);  // never shorter than two points
}

TEST_F(MidBarTest, DoubleAndTripleBarsAreLinesOfTheThicknessOnePointApart) {
  struct width_case {
    int32_t code;
    int32_t width;
  };
  for (const width_case& c : {width_case{22, 3}, width_case{24, 7}, width_case{57, 11}}) {
    ceq* t = make(c.code, 0, 0);
    lay_out(t);
    EXPECT_EQ(nth(t, 2)->box.width(), c.width) << c.code;
    EXPECT_EQ(nth(t, 1)->box.left, nth(t, 2)->box.right + 5) << c.code;
  }
}

TEST_F(MidBarTest, HeightsOfTheOtherModes) {
  // Template size 12 pt: font split 15 % -> ascent 10.2, descent 1.8, middle
  // 4.2 above the baseline; size step 25 % = 3 units.
  struct mode_case {
    int32_t mode, steps;
    int32_t height, bar_baseline;
  };
  const mode_case cases[] = {
      {0, 1, 33, 20},  // 30 + 1 step
      {1, 0, 30, 19},  // deeper extent bottom; 15 + 4.2
      {3, 0, 30, 19},  // 12 + whole steps covering 30: 6 steps = 18
      {5, 0, 12, 10},  // fixed: the font size; ascent share 10.2
      {5, 2, 18, 15},  // two steps more, 85 % of them above
  };
  for (const mode_case& c : cases) {
    ceq* t = make(22, c.mode, c.steps);
    lay_out(t);
    ceq* g = nth(t, 2);
    EXPECT_EQ(g->box.height(), c.height) << c.mode << "/" << c.steps;
    // Both boxes sit on the bar's baseline.
    EXPECT_EQ(nth(t, 0)->box.top + nth(t, 0)->baseline, t->baseline) << c.mode;
    EXPECT_EQ(nth(t, 1)->box.top + nth(t, 1)->baseline, t->baseline) << c.mode;
    EXPECT_EQ(std::max(c.bar_baseline, 20), t->baseline) << c.mode << "/" << c.steps;
  }
}

}  // namespace
