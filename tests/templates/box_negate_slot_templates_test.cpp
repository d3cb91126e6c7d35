// Framed box, negation, equation and slot templates. Spacings in points at
// 12 pt and 100 % zoom.
#include <gtest/gtest.h>

#include "core/model/ceq.h"
#include "core/model/ceqn_kind_table.h"
#include "elements/templates/ctempl_box.h"
#include "elements/templates/ctempl_negate.h"
#include "elements/templates/ctempl_slot_full.h"
#include "elements/templates/ctempl_slot_symbol.h"
#include "tests/templates/tframe_fixture.h"

namespace tframe {
namespace {

class StrikeTest : public TemplFrameTest {
 protected:
  void SetUp() override {
    TemplFrameTest::SetUp();
    spacing_pt(46, -1);    // top overhang
    spacing_pt(131, -1);   // bottom overhang
    spacing_pt(132, 1);    // side overhang
    spacing_pt(47, 1);     // line thickness
    spacing_number(99, 100);  // bold lines twice as thick
  }
  ceq_ptr struck(int32_t code) {
    ceq_ptr root = in_box(ctempl_negate::make_node(code));
    shape(kid(root->child, 0), 10, 12, 9, 0, 12);
    return root;
  }
};

struct strike_case {
  int32_t code;
  Rect strike;
  Rect content;
};

TEST_F(StrikeTest, EachStrikeIsSizedAndPlaced) {
  const strike_case cases[] = {
      {21, {0, 1, 12, 11}, {1, 0, 11, 12}},  // slash: 1 below the top, 1 above the bottom
      {36, {0, 1, 12, 11}, {1, 0, 11, 12}},  // backslash
      {37, {0, 1, 12, 11}, {1, 0, 11, 12}},  // cross
      {22, {5, 1, 6, 11}, {0, 0, 10, 12}},   // vertical line, centred across
      {24, {4, 1, 7, 11}, {0, 0, 10, 12}},   // two lines a point apart
      {23, {0, 6, 12, 7}, {1, 0, 11, 12}},   // horizontal line, centred on the box
      {25, {0, 5, 12, 8}, {1, 0, 11, 12}},   // double horizontal line
  };
  for (const strike_case& c : cases) {
    ceq_ptr root = struck(c.code);
    ceq* t = root->child;
    ASSERT_EQ(kid(t, 1)->subtype, c.code);
    lay_out(t);
    EXPECT_EQ(Rect::box(kid(t, 1)), c.strike) << c.code;
    EXPECT_EQ(Rect::box(kid(t, 0)), c.content) << c.code;
    EXPECT_EQ(Rect::of(kid(t, 1)->extent), (Rect{0, 0, c.strike.r - c.strike.l, c.strike.b - c.strike.t}));
    EXPECT_EQ(kid(t, 1)->value, 1) << c.code;
    EXPECT_EQ(t->baseline, kid(t, 0)->box.top + 9) << c.code;
  }
}

TEST_F(StrikeTest, BoldStrikeIsThicker) {
  ceq_ptr root = struck(22);
  ceq* s = kid(root->child, 1);
  s->font.face_flags = 1;
  lay_out(root->child);
  EXPECT_EQ(s->box.width(), 2);
  EXPECT_EQ(s->value, 2);
}

TEST_F(StrikeTest, UnknownCodeStrikesWithASlash) {
  ceq_ptr t(ctempl_negate::make_node(99));
  ASSERT_TRUE(t);
  EXPECT_EQ(kid(t.get(), 1)->subtype, 21);
  EXPECT_EQ(kid(t.get(), 1)->next, nullptr);
  EXPECT_EQ(t->info, nullptr);
}

TEST_F(TemplFrameTest, BoxAndNegateBodiesWriteBackAsRead) {
  const char* bodies[] = {
      "\\T(56){\\B{\\C(x)}\\V(21)}",
      "\\T(56){\\B{\\C(x)}\\V(25)}",
      "\\T(57){\\B{\\C(x)}\\V(38,0)}",
      "\\T(57,1){\\B{\\C(x)}\\V(38,5)}",
  };
  for (const char* body : bodies) EXPECT_EQ(round_trip(body), body);
}

TEST_F(TemplFrameTest, FramedBoxSharesTheContentsBaseline) {
  ceq_ptr root = in_box(ctempl_box::make_node(0));
  ceq* t = root->child;
  shape(kid(t, 0), 10, 12, 9, 0, 12);
  lay_out(t);
  const ceq* b = kid(t, 0);
  const ceq* f = kid(t, 1);
  EXPECT_EQ(f->box.top + f->baseline, b->box.top + b->baseline);
  EXPECT_EQ(std::min(f->box.top, b->box.top), 0);  // the higher of the two stays at the top
  EXPECT_EQ(t->baseline, b->box.top + b->baseline);
}

TEST_F(TemplFrameTest, SlotsTakeTheirBoxsBaseline) {
  for (ceq* made : {ctempl_slot_full::make_node(), ctempl_slot_symbol::make_node()}) {
    ceq_ptr root = in_box(made);
    shape(made->child, 10, 14, 11, 0, 14);
    lay_out(made);
    EXPECT_EQ(made->baseline, 11);
    EXPECT_EQ(Rect::box(made), (Rect{0, 0, 10, 14}));
    EXPECT_EQ(made->font.ascent, 9);  // the template's font is measured for its neighbours
  }
}

TEST_F(TemplFrameTest, EquationReadInAScriptKeepsTheScriptLevel) {
  ceq_ptr root = read_content("\\B{\\C(a)\\T(17){\\B{\\T(51){\\B{\\C(x)}}}}}");
  ASSERT_TRUE(root);
  ceq* script_box = kid(root.get(), 1)->child;
  ASSERT_EQ(script_box->child->subtype, 51);
  EXPECT_EQ(script_box->child->child->level, script_box->level);
  EXPECT_EQ(script_box->level, 1);
}

}  // namespace
}  // namespace tframe
