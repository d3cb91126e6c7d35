// Arrow templates: vector arrows over, under and through a base, long arrows
// with text, and one box built over another. Arrows are stretched by their
// glyph classes, so positions are checked against the stretched arrow.
// Device units at 100 % zoom, spacings in points; the document's default
// right arrowhead (scale 33, first point y 33, last point y 47) puts its
// first point 1 unit and its last point 47/33 units below the arrow's top.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_kind_table.h"
#include "core/native/ceq_ptr.h"
#include "core/services/layout_numbers.h"
#include "core/tables/spacing_index.h"
#include "elements/templates/ctempl_arrow_over_box.h"
#include "elements/templates/ctempl_arrow_under_box.h"
#include "elements/templates/ctempl_arrow_under_over_box.h"
#include "elements/templates/ctempl_buildrel.h"
#include "elements/templates/ctempl_centerarrow.h"
#include "elements/templates/ctempl_overarrow.h"
#include "elements/templates/ctempl_underarrow.h"
#include "tests/templates/template_shapes.h"

namespace {

using shapes::nth;
using shapes::R;

class ArrowTemplateTest : public shapes::TemplateShapeTest {
 protected:
  void SetUp() override {
    TemplateShapeTest::SetUp();
    set_spacing(arrow_head_overhang, 6);
    set_spacing(arrow_tail_overhang, 2);
    set_spacing(min_arrow_width, 5);
    set_spacing(over_arrow_height, 20);
    set_spacing(overbar_min_gap_above, 2);
    set_spacing(under_arrow_depth, 10);
    set_spacing(underbar_min_gap_below, 1);
    set_spacing(center_arrow_height, 0);
    set_spacing(nested_bar_gap, 0);
    set_spacing(arrow_italic_overhang, 3);
    set_spacing(long_arrow_length, 10);
    set_spacing(long_arrow_over_gap, 3);
    set_spacing(long_arrow_under_gap, 15);
  }
  // The template in a row, its first box 20 x 12 (baseline 9, ink rows 2..12).
  ceq* make(ceq* templ) {
    row = in_box(templ);
    shape(nth(templ, 0), 20, 12, 9, 2, 12);
    return templ;
  }
  ceq_ptr row;
};

TEST_F(ArrowTemplateTest, FactoriesAcceptOnlyTheirArrows) {
  const shapes::accept_case cases[] = {
      {&ctempl_overarrow::make_node, 30, true},        {&ctempl_overarrow::make_node, 53, true},
      {&ctempl_overarrow::make_node, 52, false},       {&ctempl_underarrow::make_node, 54, true},
      {&ctempl_underarrow::make_node, 51, false},      {&ctempl_centerarrow::make_node, 31, true},
      {&ctempl_centerarrow::make_node, 45, false},     {&ctempl_arrow_over_box::make_node, 45, true},
      {&ctempl_arrow_over_box::make_node, 51, false},  {&ctempl_arrow_under_box::make_node, 50, true},
      {&ctempl_arrow_under_over_box::make_node, 29, true}, {&ctempl_arrow_under_over_box::make_node, 53, false},
      {&ctempl_overarrow::make_node, 23, false},
  };
  shapes::expect_factories_accept(cases);
}

TEST_F(ArrowTemplateTest, LongArrowsAreRelationsAndTheOthersOrdinary) {
  for (int32_t subtype : {40, 41, 42}) {
    EXPECT_EQ(get_template_element(subtype)->left_spacing_class(), relation);
    EXPECT_EQ(get_template_element(subtype)->right_spacing_class(), relation);
  }
  for (int32_t subtype : {43, 44, 52, 63}) {
    EXPECT_EQ(get_template_element(subtype)->left_spacing_class(), ordinary);
    EXPECT_EQ(get_template_element(subtype)->right_spacing_class(), ordinary);
  }
}

TEST_F(ArrowTemplateTest, VectorArrowsReachTheHeadOverhangAtTheHeadEnd) {
  struct reach_case {
    ceq* (*make)(int32_t);
    int32_t code;
    int32_t left_reach, right_reach;  // beyond the base's edges
  };
  const reach_case cases[] = {
      {&ctempl_overarrow::make_node, 30, 2, 6},   {&ctempl_overarrow::make_node, 29, 6, 2},
      {&ctempl_overarrow::make_node, 31, 6, 6},   {&ctempl_underarrow::make_node, 54, 2, 6},
      {&ctempl_underarrow::make_node, 52, 6, 2},  {&ctempl_centerarrow::make_node, 53, 2, 6},
  };
  for (const reach_case& c : cases) {
    ceq* t = make(c.make(c.code));
    lay_out(t);
    ceq *b = nth(t, 0), *g = nth(t, 1);
    EXPECT_EQ(b->box.left - g->box.left, c.left_reach) << c.code;
    EXPECT_EQ(g->box.right - b->box.right, c.right_reach) << c.code;
    EXPECT_EQ(std::min(b->box.left, g->box.left), 0) << c.code;
  }
}

TEST_F(ArrowTemplateTest, OddOverhangDifferenceRoundsOverAndTruncatesUnder) {
  set_spacing(arrow_head_overhang, 5);  // difference 3: 2 over, 1 under
  ceq* over = make(ctempl_overarrow::make_node(30));
  lay_out(over);
  EXPECT_EQ(nth(over, 0)->box.left - nth(over, 1)->box.left, 1);
  ceq* under = make(ctempl_underarrow::make_node(30));
  lay_out(under);
  EXPECT_EQ(nth(under, 0)->box.left - nth(under, 1)->box.left, 2);
}

TEST_F(ArrowTemplateTest, OverArrowStandsAboveTheBase) {
  ceq* t = make(ctempl_overarrow::make_node(30));
  lay_out(t);
  ceq *b = nth(t, 0), *g = nth(t, 1);
  EXPECT_EQ(g->box.top, 0);
  EXPECT_EQ(b->box.top, g->baseline + 20 - 9);  // over_arrow_height below the axis
  EXPECT_EQ(t->baseline, b->box.top + 9);
}

TEST_F(ArrowTemplateTest, OverArrowKeepsTheGapBelowItsInkToTallLetters) {
  // Ink from the base's very top (capitals): below the arrow's ink, not only
  // below its axis, by the minimum gap.
  set_spacing(over_arrow_height, 5);
  ceq* t = make(ctempl_overarrow::make_node(30));
  shape(nth(t, 0), 20, 12, 9, 0, 12);
  lay_out(t);
  ceq *b = nth(t, 0), *g = nth(t, 1);
  ASSERT_GT(g->box.bottom, g->baseline);  // the head reaches below the axis
  EXPECT_EQ(b->box.top + b->extent.top, g->box.bottom + 2);
}

TEST_F(ArrowTemplateTest, OverArrowOverAnItalicLetterReachesFurther) {
  for (int32_t face : {0, myfont::face_italic}) {
    ceq* t = make(ctempl_overarrow::make_node(30));
    ceq* x = ceq::create(ceq_kind_char, 0, 'f');
    x->flags |= ceq_flag_face_flags;
    x->font.face_flags = face;
    set_children(nth(t, 0), x);
    lay_out(t);
    EXPECT_EQ(nth(t, 1)->box.right - nth(t, 0)->box.right, face ? 9 : 6);
  }
}

TEST_F(ArrowTemplateTest, UnderArrowHangsBelowTheBase) {
  ceq* t = make(ctempl_underarrow::make_node(30));
  lay_out(t);
  ceq *b = nth(t, 0), *g = nth(t, 1);
  EXPECT_EQ(b->box.top, 0);
  EXPECT_EQ(g->box.top + g->baseline, 9 + 10);  // under_arrow_depth below the baseline
  EXPECT_EQ(t->baseline, 9);
}

TEST_F(ArrowTemplateTest, CentreArrowRunsThroughTheMiddleAndNeverAboveTheTop) {
  ceq* t = make(ctempl_centerarrow::make_node(30));
  lay_out(t);
  EXPECT_EQ(nth(t, 1)->box.top + nth(t, 1)->baseline, 6);
  // A flat base with the axis raised 3 units: both move down until the
  // arrow's top is at 0, the base by as much as the arrow rose.
  set_spacing(center_arrow_height, 3);
  ceq* flat = make(ctempl_centerarrow::make_node(30));
  shape(nth(flat, 0), 20, 0, 0, 0, 0);
  lay_out(flat);
  ceq *b = nth(flat, 0), *g = nth(flat, 1);
  EXPECT_EQ(g->box.top, 0);
  EXPECT_EQ(b->box.top, -round_to_int(0.0 - g->baseline - 3));
  EXPECT_EQ(flat->baseline, b->box.top + b->baseline);
}

TEST_F(ArrowTemplateTest, LongArrowSpansTheTextAndSitsBelowItsLastLine) {
  ceq* t = make(ctempl_arrow_over_box::make_node(30));
  lay_out(t);
  ceq *b = nth(t, 0), *g = nth(t, 1);
  EXPECT_GE(g->box.width(), 40);  // text plus 10 pt each side
  EXPECT_EQ(b->box.left, (g->box.width() - 20) / 2);
  // Head's first point (1 unit down) long_arrow_over_gap below the baseline.
  EXPECT_EQ(g->box.top, 9 - 1 + 3);
  EXPECT_EQ(t->baseline, (g->box.top + g->box.bottom) / 2 - 6 + 9);

  // Two lines of text 20 x 12 (baselines 9): the gap counts from the second.
  ceq* two = make(ctempl_arrow_over_box::make_node(30));
  make_multibox_limit(nth(two, 0), 20, 12, 9);
  lay_out(two);
  EXPECT_EQ(nth(two, 1)->box.top, 12 + 9 - 1 + 3);
}

TEST_F(ArrowTemplateTest, TextUnderALongArrowKeepsItsGapFromTheFirstLine) {
  ceq* t = make(ctempl_arrow_under_box::make_node(29));
  lay_out(t);
  ceq *b = nth(t, 0), *g = nth(t, 1);
  EXPECT_EQ(g->box.top, 0);
  // 15 - 9 below the head's last point (47/33 units up from the bottom).
  EXPECT_EQ(b->box.top, static_cast<int32_t>(g->box.bottom - 47.0f / 33.0f + 6));
  EXPECT_EQ(t->baseline, g->box.bottom / 2 - 6 + 9);
  const int32_t one_line_top = b->box.top;

  ceq* two = make(ctempl_arrow_under_box::make_node(29));
  ceq* multi = make_multibox_limit(nth(two, 0), 20, 12, 9);
  lay_out(two);
  EXPECT_EQ(multi->box.top, one_line_top);
}

TEST_F(ArrowTemplateTest, ArrowWithTextOnBothSidesSpansTheWiderText) {
  ceq* t = make(ctempl_arrow_under_over_box::make_node(47));
  ceq *d = nth(t, 0), *u = nth(t, 1), *g = nth(t, 2);
  shape(u, 30, 12, 9, 2, 12);
  lay_out(t);
  EXPECT_GE(g->box.width(), 50);
  EXPECT_EQ(u->box.top, 0);
  EXPECT_EQ(u->box.left, (g->box.width() - 30) / 2);
  EXPECT_EQ(d->box.left, (g->box.width() - 20) / 2);
  EXPECT_GT(g->box.top, 0);
  EXPECT_GE(d->box.top + d->extent.top, g->box.bottom);
}

TEST_F(ArrowTemplateTest, ArrowheadWithoutScaleOrPointsAddsNoOffset) {
  doc.right_arrowhead.scale = 0;
  ceq* t = make(ctempl_arrow_over_box::make_node(30));
  lay_out(t);
  EXPECT_EQ(nth(t, 1)->box.top, 9 + 3);
  doc.right_arrowhead.scale = 33;
  doc.right_arrowhead.points.clear();  // the header still says 5 points
  ceq* u = make(ctempl_arrow_under_over_box::make_node(30));
  shape(nth(u, 1), 20, 12, 9, 2, 12);
  lay_out(u);
  EXPECT_EQ(nth(u, 2)->box.top, 9 + 3);
}

TEST_F(ArrowTemplateTest, BuildrelSetsTheUpperBoxOnePointAboveTheLower) {
  ceq* t = make(ctempl_buildrel::make_node());
  ceq *f = nth(t, 0), *e = nth(t, 1);
  shape(e, 10, 8, 6, 1, 8);
  lay_out(t);
  EXPECT_EQ(R::of(f), (R{0, 0, 20, 12}));
  EXPECT_EQ(R::of(e), (R{5, 12, 15, 20}));  // ink 1 point below the upper ink
  EXPECT_EQ(t->baseline, 18);
}

TEST_F(ArrowTemplateTest, SizeLevelsOfLongArrowText) {
  ceq_ptr t(ctempl_arrow_under_over_box::make_node(30));
  t->reset_format(1);
  ctempl_arrow_under_over_box::instance.set_size_level(t.get(), 1);
  EXPECT_EQ(nth(t.get(), 0)->level, 2);
  EXPECT_EQ(nth(t.get(), 1)->level, 2);
  EXPECT_EQ(nth(t.get(), 2)->level, 1);
}

}  // namespace
