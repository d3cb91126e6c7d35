// Division templates: the lead character's font group, the dividend under
// the bar, quotients above and below the bar, and the angle division.
// Spacings in points at 12 pt and 100 % zoom.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/base/mystring.h"
#include "core/model/ceq.h"
#include "core/model/ceqn_table.h"
#include "elements/templates/ctempl_angle_division.h"
#include "elements/templates/ctempl_division.h"
#include "elements/templates/ctempl_division_quotient.h"
#include "elements/templates/ctempl_rdivision.h"
#include "elements/templates/ctempl_rdivision_quotient.h"
#include "tests/templates/tframe_fixture.h"

namespace tframe {
namespace {

// Sets the spacings from which the expected numbers in the tests are summed. A point comes out as
// one device unit, so 3, 4, 1, 5 and 10 turn up unchanged in box positions; changing a value here
// means working out those sums again.
class DivisionTest : public TemplFrameTest {
 protected:
  void SetUp() override {
    TemplFrameTest::SetUp();
    spacing_pt(4, 3);        // numerator height
    spacing_pt(5, 4);        // denominator depth
    spacing_pt(6, 1);        // bar overhang
    spacing_pt(7, 1);        // bar thickness
    spacing_number(98, 20);  // baseline displacement: E = 9.6
    spacing_pt(126, 5);      // angle width
    spacing_pt(127, 10);     // angle height
  }
};

TEST_F(DivisionTest, BodiesWriteBackAsRead) {
  // The order of the children differs: template 14 has the dividend before the quotient, template
  // 55 the quotient before the dividend. The layout tests index the children accordingly.
  const char* bodies[] = {
      "\\T(13){\\B{\\C(x)}\\V(32)}",
      "\\T(14,1){\\B{\\C(x)}\\B{\\C(q)}\\V(32)}",
      "\\T(54){\\B{\\C(x)}\\V(35)}",
      "\\T(55,2){\\B{\\C(q)}\\B{\\C(x)}\\V(35)}",
      "\\T(60){\\B{\\C(x)}\\V(55)}",
      "\\T(60){\\B{\\C(x)}\\V(56)}",
  };
  for (const char* body : bodies) EXPECT_EQ(round_trip(body), body);
}

// The glyph codes 55 and 56 are kept, while 0 and -3 fall back to 55. The node is complete in each
// case, with a box and a glyph and no third child.
TEST_F(DivisionTest, AngleFactoryKeepsTwoChildrenForAnyCode) {
  const int32_t codes[][2] = {{55, 55}, {56, 56}, {0, 55}, {-3, 55}};
  for (const auto& c : codes) {
    ceq_ptr t(ctempl_angle_division::make_node(c[0]));
    ASSERT_TRUE(t);
    EXPECT_EQ(kid(t.get(), 1)->subtype, c[1]) << c[0];
    EXPECT_EQ(kid(t.get(), 2), nullptr);
  }
}

TEST_F(DivisionTest, LeadCharacterFontGroupFollowsTheLevel) {
  const int32_t slot = ceqn_table::get_symbol(410).font_slot;
  // {template, level, font slot offset}
  const int32_t rows[][3] = {{13, 0, 0}, {13, 1, 16}, {13, 2, 32}, {13, 10, 32}, {13, 3, 0},
                             {14, 1, 0}, {54, 2, 0},  {55, 1, 0}};
  // Among these rows only template 13 leaves the symbol's own slot: by 16 at level 1 and by 32 at
  // levels 2 and 10, but not at level 3.
  for (const auto& r : rows) {
    ceq* made = r[0] == 13   ? ctempl_division::make_node()
                : r[0] == 14 ? ctempl_division_quotient::make_node()
                : r[0] == 54 ? ctempl_rdivision::make_node()
                             : ctempl_rdivision_quotient::make_node();
    ceq_ptr root = in_box(made);
    made->level = r[1];
    // The quotient templates have two boxes and the others one, so the boxes are found by kind;
    // the glyph gets no shape here.
    for (ceq* c = made->child; c; c = c->next) {
      if (c->kind == ceq_kind_box) shape(c, 10, 12, 9, 0, 12);
    }
    lay_out(made);
    EXPECT_STREQ(made->font.face.c_str(), doc.get_font_name(slot + r[2]).c_str())
        << r[0] << " at level " << r[1];
    // The level changes the face only; the character code stays that of the symbol.
    EXPECT_EQ(made->font.code, ceqn_table::get_symbol(410).code);
  }
}

TEST_F(DivisionTest, DividendHangsUnderTheBar) {
  ceq_ptr root = in_box(ctempl_division::make_node());
  ceq* t = root->child;
  shape(kid(t, 0), 10, 12, 9, 0, 12);
  lay_out(t);
  const ceq* b = kid(t, 0);
  const ceq* v = kid(t, 1);
  // max(4 - 9, 1 pt) + bar 1.
  EXPECT_EQ(b->box.top, 2);
  EXPECT_EQ(v->box.left, 0);  // a bracket starting left of 0 moved everything right
  EXPECT_GT(b->box.left, 0);
  EXPECT_EQ(t->baseline, 2 + 9);
}

TEST_F(DivisionTest, DividendWithoutAscentStaysAPointBelowTheBar) {
  ceq_ptr root = in_box(ctempl_division::make_node());
  ceq* t = root->child;
  // With a baseline of 0 the rule of the test above would give max(4 - 0, 1) + 1 = 5. The expected
  // top is 2, so content without ascent gets the one-point minimum plus the bar instead of the
  // denominator depth.
  shape(kid(t, 0), 10, 3, 0, 0, 3);
  lay_out(t);
  EXPECT_EQ(kid(t, 0)->box.top, 1 + 1);
}

TEST_F(DivisionTest, WideQuotientExtendsTheBarOverIt) {
  ceq_ptr root = in_box(ctempl_division_quotient::make_node());
  ceq* t = root->child;
  shape(kid(t, 0), 10, 12, 9, 0, 12);  // dividend
  shape(kid(t, 1), 20, 12, 9, 0, 12);  // quotient
  lay_out(t);
  const ceq* b = kid(t, 0);
  const ceq* q = kid(t, 1);
  const ceq* v = kid(t, 2);
  // The dividend is 10 wide and the quotient 20, and they are aligned at their right edges, so the
  // bracket has to reach left past the dividend to cover the quotient.
  EXPECT_EQ(b->box.right, q->box.right);
  EXPECT_EQ(v->box.left, 0);
  EXPECT_LE(v->box.left, q->box.left);
  EXPECT_GE(v->box.right, q->box.right);
  // The extent is relative to the glyph's own box, so ink that fills the box starts at 0, 0.
  EXPECT_EQ(Rect::of(v->extent), (Rect{0, 0, v->box.width(), v->box.height()}));
  // Bar: max(9 + 3, 12 + 1) = 13; the dividend 2 below it.
  EXPECT_EQ(b->box.top, 13 + 2);
  // The template takes the dividend's baseline, 15 + 9 = 24, and not that of the quotient above
  // the bar.
  EXPECT_EQ(t->baseline, b->box.top + 9);
}

TEST_F(DivisionTest, RightToLeftQuotientStandsUnderTheBar) {
  ceq_ptr root = in_box(ctempl_rdivision_quotient::make_node());
  ceq* t = root->child;
  shape(kid(t, 0), 6, 12, 9, 0, 12);   // quotient
  shape(kid(t, 1), 10, 12, 9, 0, 12);  // dividend
  lay_out(t);
  const ceq* q = kid(t, 0);
  const ceq* d = kid(t, 1);
  const ceq* v = kid(t, 2);
  // The widths are 6 and 10, so equal right edges leave the quotient's left edge 4 further right
  // than the dividend's.
  EXPECT_EQ(q->box.right, d->box.right);
  // The dividend's ink ends max(3, 1) + 1 above the bracket's bottom.
  EXPECT_EQ(d->box.top + d->extent.bottom, v->box.bottom - 4);
  // The quotient max(4 - 9, 1) below it.
  EXPECT_EQ(q->box.top, v->box.bottom + 1);
  EXPECT_EQ(t->baseline, d->box.top + 9);
}

TEST_F(DivisionTest, RightToLeftDivisionTakesTheLastLinesBaseline) {
  ceq_ptr root = read_content("\\B{\\T(54){\\M(0,0){\\B{}\\B{}}\\V(35)}}");
  ASSERT_TRUE(root);
  ceq* t = root->child;
  ceq* m = kid(t, 0);
  shape(m, 10, 24, 21, 0, 24);
  shape(m->child, 10, 12, 9, 0, 12);
  shape(m->child->next, 10, 12, 8, 0, 12);
  // The second line is moved down by the 12 units of the first, which puts its baseline at 12 + 8
  // = 20 within the multibox. The multibox's own baseline is 21, so the result shows which of the
  // two was used.
  m->child->next->box.offset(0, 12);
  lay_out(t);
  EXPECT_EQ(t->baseline, m->box.top + 12 + 8);
}

TEST_F(DivisionTest, AngleDivisionBracketSizes) {
  // {glyph code, content height, expected bracket height}
  const int32_t rows[][3] = {{55, 12, 10 + 3 + 1}, {55, 30, 10 + 3 + 1}, {56, 30, 30 + 3 + 1}};
  // Code 55 keeps the angle height of 10 whether the content is 12 or 30 high, while 56 grows with
  // the content, 30 + 3 + 1 = 34.
  for (const auto& r : rows) {
    ceq_ptr root = in_box(ctempl_angle_division::make_node(r[0]));
    ceq* t = root->child;
    shape(kid(t, 0), 10, r[1], r[1] - 3, 0, r[1]);
    lay_out(t);
    const ceq* b = kid(t, 0);
    const ceq* v = kid(t, 1);
    EXPECT_EQ(v->box.width(), 10 + 5 + 2) << r[0];
    EXPECT_EQ(v->box.height(), r[2]) << r[0] << " " << r[1];
    // In the bracket's width of 17 the content runs from 6 to 16: the angle's 5 and one unit lie
    // to its left, and one unit to its right.
    EXPECT_EQ(b->box.left, v->box.width() - 1 - 10);
    EXPECT_EQ(v->value, 1);
    EXPECT_EQ(t->baseline, b->box.top + b->baseline);
  }
}

}  // namespace
}  // namespace tframe
