// Fraction templates: rule choice, stacking, diagonal and slash placement.
// Spacings are set in points at 12 pt and 100 % zoom, so 1 pt = 1 unit.
#include <gtest/gtest.h>

#include "core/model/ceq.h"
#include "core/model/cinfo_align.h"
#include "elements/templates/ctempl_diagonal_fraction.h"
#include "elements/templates/ctempl_script_vertical_fraction.h"
#include "elements/templates/ctempl_slash_fraction.h"
#include "elements/templates/ctempl_vertical_fraction.h"
#include "tests/templates/tframe_fixture.h"

namespace tframe {
namespace {

class FractionTest : public TemplFrameTest {
 protected:
  void SetUp() override {
    TemplFrameTest::SetUp();
    spacing_pt(4, 3);        // numerator height
    spacing_pt(5, 4);        // denominator depth
    spacing_pt(6, 1);        // bar overhang
    spacing_pt(7, 1);        // bar thickness
    spacing_pt(8, 2);        // thin bar thickness
    spacing_pt(9, 1);        // slash gap
    spacing_pt(95, 1);       // minimum gap
    spacing_number(98, 20);  // baseline displacement: E = 9.6, F = 2.4
  }
  static void set_align(ceq* node, int32_t code) { static_cast<cinfo_align*>(node->info)->align = code; }
};

TEST_F(FractionTest, RuleCodesChooseTheRuleGlyph) {
  const int32_t codes[][2] = {{23, 23}, {25, 25}, {58, 58}, {59, 59}, {0, 23}, {99, 23}};
  for (const auto& c : codes) {
    ceq_ptr f(ctempl_vertical_fraction::make_node(c[0]));
    ASSERT_TRUE(f);
    EXPECT_EQ(kid(f.get(), 2)->subtype, c[1]) << c[0];
    EXPECT_EQ(kid(f.get(), 2)->kind, ceq_kind_variable);
  }
}

TEST_F(FractionTest, VerticalFractionStacksAroundTheRule) {
  ceq_ptr root = in_box(ctempl_vertical_fraction::make_node(23));
  ceq* f = root->child;
  shape(kid(f, 0), 6, 12, 9, 0, 12);   // denominator
  shape(kid(f, 1), 10, 12, 9, 0, 12);  // numerator
  lay_out(f);
  // Rule: 10 + 2 overhangs long; its top 3 below the numerator's baseline,
  // but the ink (3 below the baseline) + gap 1 pushes it to 13.
  EXPECT_EQ(Rect::box(kid(f, 2)), (Rect{0, 13, 12, 14}));
  EXPECT_EQ(kid(f, 2)->value, 1);
  EXPECT_EQ(Rect::box(kid(f, 1)), (Rect{1, 0, 11, 12}));
  // Denominator: its top at least the gap below the rule (4 - 9 < 1).
  EXPECT_EQ(Rect::box(kid(f, 0)), (Rect{3, 15, 9, 27}));
  EXPECT_EQ(Rect::box(f), (Rect{0, 0, 12, 27}));
  EXPECT_EQ(f->baseline, 13 + 3);  // rule middle + trunc((9.6 - 2.4) / 2)
}

TEST_F(FractionTest, RuleLiesTheNumeratorHeightBelowTheLastLineOfANumerator) {
  ceq_ptr root = read_content("\\B{\\T(6){\\B{}\\M(0,0){\\B{}\\B{}}\\V(23)}}");
  ASSERT_TRUE(root);
  ceq* f = root->child;
  shape(kid(f, 0), 6, 12, 9, 0, 12);
  ceq* nu = kid(f, 1);
  shape(nu, 10, 24, 21, 0, 21);  // two lines; the lower has no descent
  shape(nu->child, 10, 12, 9, 0, 12);
  shape(nu->child->next, 10, 12, 9, 0, 9);
  nu->child->next->box.offset(0, 12);
  lay_out(f);
  EXPECT_EQ(kid(f, 2)->box.top, 21 + 3);
}

TEST_F(FractionTest, BottomAlignmentUsesTheDeepestBaseline) {
  ceq_ptr root = in_box(ctempl_vertical_fraction::make_node(23));
  ceq* f = root->child;
  set_align(f, 2);
  shape(kid(f, 0), 6, 12, 9, 0, 12);
  shape(kid(f, 1), 10, 12, 9, 0, 12);
  lay_out(f);
  EXPECT_EQ(f->baseline, 15 + 9);  // the denominator's baseline
  set_align(f, 1);
  shape(kid(f, 0), 6, 12, 9, 0, 12);  // the driver brings children back to the origin
  shape(kid(f, 1), 10, 12, 9, 0, 12);
  lay_out(f);
  EXPECT_EQ(f->baseline, 27 / 2 - 12 / 2 + 9);  // box middle, font 9 + 3
}

TEST_F(FractionTest, ScriptFractionUsesTheThinBar) {
  ceq_ptr plain_root = in_box(ctempl_vertical_fraction::make_node(23));
  ceq_ptr script_root = in_box(ctempl_script_vertical_fraction::make_node());
  for (ceq* f : {plain_root->child, script_root->child}) {
    shape(kid(f, 0), 6, 12, 9, 0, 12);
    shape(kid(f, 1), 10, 12, 9, 0, 12);
    lay_out(f);
  }
  EXPECT_EQ(kid(plain_root->child, 2)->value, 1);
  EXPECT_EQ(kid(script_root->child, 2)->value, 2);
  EXPECT_EQ(kid(script_root->child, 2)->box.height(), 2);
}

TEST_F(FractionTest, ThinBarsRoundUpToOneUnit) {
  spacing_pt(7, 0.2f);
  ceq_ptr root = in_box(ctempl_vertical_fraction::make_node(23));
  ceq* f = root->child;
  shape(kid(f, 0), 6, 12, 9, 0, 12);
  shape(kid(f, 1), 6, 12, 9, 0, 12);
  lay_out(f);
  EXPECT_EQ(kid(f, 2)->value, 1);
  EXPECT_EQ(Rect::box(kid(f, 1)), (Rect{1, 0, 7, 12}));  // equal widths: both at the overhang
  EXPECT_EQ(Rect::box(kid(f, 0)).l, 1);
}

TEST_F(FractionTest, DiagonalFractionLowersTheDenominatorPastTheSlash) {
  ceq_ptr root = in_box(ctempl_diagonal_fraction::make_node());
  ceq* f = root->child;
  shape(kid(f, 0), 10, 12, 9, 0, 12);  // numerator
  shape(kid(f, 1), 6, 12, 9, 0, 12);   // denominator
  lay_out(f);
  // Denominator 2 gaps + the stroke right of the numerator, 1 below its ink.
  EXPECT_EQ(Rect::box(kid(f, 1)), (Rect{13, 13, 19, 25}));
  // Stroke of slope 12 / 9 through (12, 13), from the top to y 25.
  EXPECT_EQ(Rect::box(kid(f, 2)), (Rect{3, 0, 22, 25}));
  EXPECT_EQ(Rect::of(kid(f, 2)->extent), (Rect{0, 0, 19, 25}));
  EXPECT_EQ(f->baseline, 13 - 6 + 9);
}

TEST_F(FractionTest, DiagonalFractionWithAnEmptyNumerator) {
  ceq_ptr root = in_box(ctempl_diagonal_fraction::make_node());
  ceq* f = root->child;
  shape(kid(f, 0), 0, 12, 9, 12, 12);  // no ink: an empty numerator's ink ends at its bottom
  shape(kid(f, 1), 6, 12, 9, 0, 12);
  lay_out(f);
  // The stroke starts left of the numerator, so everything moves right.
  const ceq* s = kid(f, 2);
  EXPECT_EQ(s->box.left, 0);
  EXPECT_EQ(kid(f, 1)->box.left - kid(f, 0)->box.right, 2 + 1);
  EXPECT_EQ(kid(f, 1)->box.top, 13);
}

TEST_F(FractionTest, SlashFractionSharesOneBaseline) {
  ceq_ptr root = in_box(ctempl_slash_fraction::make_node());
  ceq* f = root->child;
  shape(kid(f, 0), 10, 12, 9, 0, 12);  // numerator
  shape(kid(f, 1), 6, 16, 13, 0, 16);  // denominator: baseline lower in its box
  lay_out(f);
  EXPECT_EQ(kid(f, 0)->box.top, 4);  // the numerator moves down to the common baseline
  EXPECT_EQ(kid(f, 0)->box.top + kid(f, 0)->baseline, kid(f, 1)->box.top + kid(f, 1)->baseline);
  EXPECT_EQ(f->baseline, 13);
  // The leftmost of the numerator and the stroke starts at 0.
  EXPECT_EQ(std::min(kid(f, 0)->box.left, kid(f, 2)->box.left), 0);
  EXPECT_GT(kid(f, 1)->box.left, kid(f, 0)->box.right);
}

TEST_F(FractionTest, SlashFractionExactPlacement) {
  ceq_ptr root = in_box(ctempl_slash_fraction::make_node());
  ceq* f = root->child;
  shape(kid(f, 0), 10, 12, 9, 0, 12);
  shape(kid(f, 1), 6, 12, 9, 0, 12);
  lay_out(f);
  // s = 9 / 24; the stroke passes through (11, 9 + 3 + 1).
  EXPECT_EQ(Rect::box(kid(f, 2)), (Rect{11, 0, 16, 12}));
  EXPECT_EQ(Rect::box(kid(f, 0)), (Rect{0, 0, 10, 12}));
  EXPECT_EQ(Rect::box(kid(f, 1)), (Rect{17, 0, 23, 12}));
  EXPECT_EQ(Rect::box(f), (Rect{0, 0, 23, 12}));
}

}  // namespace
}  // namespace tframe
