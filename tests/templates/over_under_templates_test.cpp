// Over and under templates: bars and braces over or under a base, braces
// with a label, and the wide symbol. Rules are sized by the rule glyph
// (box (0, 0, length, thickness), baseline at half the thickness), so those
// layouts are checked exactly; braces are sized by their glyph classes and
// checked by their positions. Device units at 100 % zoom, spacings in points.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_align.h"
#include "core/native/ceq_ptr.h"
#include "core/services/user_settings.h"
#include "core/tables/spacing_index.h"
#include "elements/templates/ctempl_lower_horizontal.h"
#include "elements/templates/ctempl_over.h"
#include "elements/templates/ctempl_under.h"
#include "elements/templates/ctempl_upper_horizontal.h"
#include "elements/templates/ctempl_wide.h"
#include "tests/templates/template_shapes.h"

namespace {

using shapes::nth;
using shapes::R;

class OverUnderTest : public shapes::TemplateShapeTest {
 protected:
  void SetUp() override {
    TemplateShapeTest::SetUp();
    set_spacing(overbar_height, 6);
    set_spacing(underbar_depth, 4);
    set_spacing(overbar_thickness, 2);
    set_spacing(overbar_min_gap_above, 2);
    set_spacing(overbar_min_width, 5);
    set_spacing(overbar_left_overhang, 6);
    set_spacing(overbar_right_overhang, 2);
    set_spacing(overbar_italic_overhang, 3);
    set_spacing(nested_bar_gap, 0);
  }
  // The template in a row, its base 20 x 12 (baseline 9, ink rows 2..12).
  ceq* make(ceq* templ) {
    row = in_box(templ);
    shape(nth(templ, 0), 20, 12, 9, 2, 12);
    return templ;
  }
  ceq_ptr row;
};

TEST_F(OverUnderTest, FactoriesAcceptOnlyTheirGlyphs) {
  const shapes::accept_case cases[] = {
      {&ctempl_over::make_node, 15, true},  {&ctempl_over::make_node, 23, true},
      {&ctempl_over::make_node, 42, true},  {&ctempl_over::make_node, 16, false},
      {&ctempl_under::make_node, 20, true}, {&ctempl_under::make_node, 25, true},
      {&ctempl_under::make_node, 41, false}, {&ctempl_upper_horizontal::make_node, 19, true},
      {&ctempl_upper_horizontal::make_node, 23, false}, {&ctempl_lower_horizontal::make_node, 16, true},
      {&ctempl_lower_horizontal::make_node, 15, false},
  };
  shapes::expect_factories_accept(cases);
  ceq_ptr braced(ctempl_upper_horizontal::make_node(15));
  EXPECT_EQ(nth(braced.get(), 1)->subtype, 1);  // label box
  EXPECT_EQ(nth(braced.get(), 1)->level, 1);
  ceq_ptr wide(ctempl_wide::make_node(523));
  EXPECT_EQ(wide->info, nullptr);
  EXPECT_EQ(nth(wide.get(), 1)->kind, ceq_kind_widesymbol);
}

TEST_F(OverUnderTest, OverBarSticksOutByItsOverhangsAndKeepsItsGaps) {
  ceq* t = make(ctempl_over::make_node(23));
  lay_out(t);
  ceq *b = nth(t, 0), *g = nth(t, 1);
  EXPECT_EQ(R::of(g), (R{0, 0, 28, 2}));  // 6 left of the base, 2 right
  EXPECT_EQ(g->value, 2);
  // Bar baseline 1: the base's ink 2 below it (1 + 2 - 2 = 1) beats its
  // baseline 6 below it (1 + 6 - 9 = -2).
  EXPECT_EQ(R::of(b), (R{6, 1, 26, 13}));
  EXPECT_EQ(t->baseline, 10);
  EXPECT_EQ(R::of(t), (R{0, 0, 28, 13}));
}

TEST_F(OverUnderTest, OverBarOverAnItalicLetterReachesFurther) {
  for (int32_t face : {0, myfont::face_italic}) {
    ceq* t = make(ctempl_over::make_node(23));
    ceq* x = ceq::create(ceq_kind_char, 0, 'f');
    x->flags |= ceq_flag_face_flags;
    x->font.face_flags = face;
    set_children(nth(t, 0), x);
    lay_out(t);
    EXPECT_EQ(nth(t, 1)->box.right, face ? 31 : 28);
  }
}

TEST_F(OverUnderTest, BoldBarIsThickerAndNoBarIsThinnerThanOneUnit) {
  set_spacing(overbar_thickness, 5);
  ceq* t = make(ctempl_over::make_node(23));
  nth(t, 1)->font.face_flags = myfont::face_bold;
  lay_out(t);
  EXPECT_EQ(nth(t, 1)->value, 6);  // 5 x 1.2
  set_spacing(overbar_thickness, 0.1f);
  ceq* u = make(ctempl_under::make_node(23));
  lay_out(u);
  EXPECT_EQ(nth(u, 1)->value, 1);
}

TEST_F(OverUnderTest, BaseNarrowerThanOnePointWidensBothOverhangs) {
  // At 400 % one point is 4 units: an empty base with no overhangs gets 2 a side.
  doc.zoom = 400;
  set_spacing(overbar_left_overhang, 0);
  set_spacing(overbar_right_overhang, 0);
  set_spacing(overbar_min_width, 0);
  ceq* t = make(ctempl_over::make_node(23));
  shape(nth(t, 0), 0, 12, 9, 2, 12);
  lay_out(t);
  EXPECT_EQ(nth(t, 1)->box.left, 0);
  EXPECT_EQ(nth(t, 1)->box.right, 4);
  EXPECT_EQ(nth(t, 0)->box.left, 2);
}

TEST_F(OverUnderTest, AlignmentCodesChooseTheBaseline) {
  // Template font 9 up and 3 down; box 13 high.
  struct code_case {
    int32_t code, baseline;
  };
  for (const code_case& c : {code_case{0, 10}, code_case{1, 9}, code_case{2, 10}}) {
    ceq* t = make(ctempl_over::make_node(23));
    static_cast<cinfo_align*>(t->info)->align = c.code;
    lay_out(t);
    EXPECT_EQ(t->baseline, c.baseline) << c.code;
  }
}

TEST_F(OverUnderTest, NestedBarKeepsTheNestedGapAboveTheInnerBar) {
  set_spacing(nested_bar_gap, 4);
  // Inner bar over a 20 x 12 base, laid out, inside the outer base.
  ceq* t = make(ctempl_over::make_node(23));
  ceq* inner = ctempl_over::make_node(23);
  ceq* base = nth(t, 0);
  set_children(base, inner);
  shape(nth(inner, 0), 20, 12, 9, 2, 12);
  lay_out(inner);
  shape(base, inner->box.width(), inner->box.height(), inner->baseline, inner->extent.top,
        inner->extent.bottom);
  int32_t y = 0;
  ASSERT_TRUE(doc.find_overline_top(base, y));
  lay_out(t);
  ceq* g = nth(t, 1);
  EXPECT_GE(base->box.top + y - (g->box.top + g->baseline), 4);
  EXPECT_EQ(t->baseline, base->box.top + base->baseline);
}

TEST_F(OverUnderTest, UnderBarHangsBelowTheBaseInk) {
  ceq* t = make(ctempl_under::make_node(23));
  lay_out(t);
  ceq *b = nth(t, 0), *g = nth(t, 1);
  EXPECT_EQ(R::of(b), (R{6, 0, 26, 12}));
  // Baseline depth 9 + 4 - 1 = 12 loses to one point below the ink: 13.
  EXPECT_EQ(R::of(g), (R{0, 13, 28, 15}));
  EXPECT_EQ(t->baseline, 9);
  set_spacing(underbar_depth, 8);  // now the depth wins: 9 + 8 - 1
  shape(b, 20, 12, 9, 2, 12);
  lay_out(t);
  EXPECT_EQ(nth(t, 1)->box.top, 16);
}

TEST_F(OverUnderTest, HorizontalBracesCentreTheNarrowerPartAndKeepOnePointGaps) {
  struct brace_case {
    bool upper;
    int32_t base_w, label_w;
  };
  for (const brace_case& c : {brace_case{true, 40, 10}, brace_case{true, 10, 40}, brace_case{false, 40, 10},
                              brace_case{false, 10, 40}}) {
    ceq* t = c.upper ? ctempl_upper_horizontal::make_node(15) : ctempl_lower_horizontal::make_node(16);
    row = in_box(t);
    ceq *b = nth(t, 0), *l = nth(t, 1), *g = nth(t, 2);
    shape(b, c.base_w, 12, 9, 2, 12);
    shape(l, c.label_w, 8, 6, 1, 8);
    lay_out(t);
    const int32_t wide = std::max(c.base_w, c.label_w);
    EXPECT_EQ(b->box.left, (wide - c.base_w) / 2);
    EXPECT_EQ(l->box.left, (wide - c.label_w) / 2);
    EXPECT_EQ(g->box.left, b->box.left);
    EXPECT_GT(g->box.height(), 0);
    if (c.upper) {
      EXPECT_EQ(g->box.top, 1 + 8);  // below the label's ink
      EXPECT_EQ(b->box.top, 1 + g->box.bottom);
    } else {
      EXPECT_EQ(g->box.top, 1 + 12);  // below the base's ink
      EXPECT_EQ(l->box.top, 1 + g->box.bottom);
    }
    EXPECT_EQ(t->baseline, b->box.top + 9);
  }
}

TEST_F(OverUnderTest, WideSymbolCentresTheNarrowerPart) {
  set_spacing(overbar_height, 30);
  ceq* t = make(ctempl_wide::make_node(523));
  shape(nth(t, 0), 2, 12, 9, 2, 12);
  lay_out(t);
  ceq *b = nth(t, 0), *y = nth(t, 1);
  ASSERT_GT(y->box.width(), 2);
  EXPECT_EQ(b->box.left, (y->box.width() - 2) / 2);
  // The symbol's baseline plus the 30-unit height above the base's baseline.
  EXPECT_EQ(b->box.top, y->baseline + 30 - 9);
  EXPECT_EQ(t->baseline, b->box.top + 9);
}

TEST_F(OverUnderTest, SizeLevelsOfTheLabelAreOneScriptLevelSmaller) {
  ceq_ptr t(ctempl_upper_horizontal::make_node(15));
  t->reset_format(0);
  ctempl_upper_horizontal::instance.set_size_level(t.get(), 0);
  EXPECT_EQ(nth(t.get(), 0)->level, 0);
  EXPECT_EQ(nth(t.get(), 1)->level, 1);
  EXPECT_EQ(nth(t.get(), 2)->level, 0);
}

}  // namespace
