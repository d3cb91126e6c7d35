// Integral templates: a fixed integral element or a stretchy integral glyph,
// limits beside, below or above the sign, and the operand. Layouts are
// checked on children of fixed shapes (device units at 100 % zoom, spacings
// in points), reading and writing on native texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/ceqn_kind_table.h"
#include "core/model/cinfo_align.h"
#include "core/model/cinfo_largeop.h"
#include "core/model/cunit.h"
#include "core/native/ceq_ptr.h"
#include "core/services/user_settings.h"
#include "core/tables/spacing_index.h"
#include "elements/celem_integral.h"
#include "elements/templates/ctempl_int_box.h"
#include "elements/templates/ctempl_int_sub_box.h"
#include "elements/templates/ctempl_int_sub_super_box.h"
#include "elements/templates/ctempl_int_under_box.h"
#include "elements/templates/ctempl_int_under_over_box.h"
#include "tests/templates/template_shapes.h"

namespace {

using shapes::R;

// Operand 30 x 12 (baseline 9); sign 10 x 30 (baseline 20, advance 8, left
// bearing 1, so its tail ends at 7); limits `limit_w` x 8 (baseline 6).
// limit_min_gap 1 pt, operator_over_height 4 pt, operator_under_depth 3 pt,
// operator_inline_max_height 20 pt, integral_subbox_shift -2 pt,
// integral_gap 2 pt, integral_vertical_shift 0; integral design 2.
class IntTemplateTest : public shapes::TemplateShapeTest {
 protected:
  void SetUp() override {
    TemplateShapeTest::SetUp();
    set_spacing(limit_min_gap, 1);
    set_spacing(operator_over_height, 4);
    set_spacing(operator_under_depth, 3);
    set_spacing(operator_inline_max_height, 20);
    set_spacing(integral_subbox_shift, -2);
    set_spacing(integral_gap, 2);
    set_spacing(integral_vertical_shift, 0);
    // A fatal failure inside SetUp makes gtest skip the test body, so no test here starts from an
    // integral design other than 2.
    ASSERT_TRUE(doc.set_integral_variant(2));
  }

  // Shapes the children of a template with a fixed sign.
  static void shape_all(ceq* t, int32_t limit_w = 6, int32_t operand_h = 12, int32_t operand_base = 9) {
    // The kind is tested before the subtype because a fixed sign made with kind 0 also has subtype
    // 0 and would otherwise get the operand's shape. A glyph sign is a variable, not an integral,
    // and would fall through to the limit shape, so tests with a stretchy sign shape the children
    // one by one.
    for (ceq* c : kids(t)) {
      if (c->kind == ceq_kind_integral) {
        shape(c, 10, 30, 20, 0, 30);
        c->font.advance = 8;
        c->font.bearing = 1;
        c->font.ink = myrect(0, 0, 10, 30);  // the ink reaches 1 + 10 - 8 = 3 past the advance
      } else if (c->subtype == 0) {
        shape(c, 30, operand_h, operand_base, 0, operand_h);
      } else {
        shape(c, limit_w, 8, 6, 0, 8);
      }
    }
  }
  // Children run operand, lower limit, upper limit, sign, with absent limits left out, so the sign
  // is found from the end whatever the number of limits.
  static ceq* sign_of(ceq* t) { return kids(t).back(); }
  // Holds for templates with a lower limit; in int_box the second child is the sign itself.
  static ceq* lower_of(ceq* t) { return t->child->next; }
};

// One template with its expected boxes, given relative to the template. A limit the template lacks
// is left as an empty rectangle.
struct int_case {
  const char* name;
  // The arguments are the stretchy flag, the integral kind and the number of integral signs.
  ceq* (*make)(int32_t, int32_t, int32_t);
  R operand, sign, lower, upper, box;
  int32_t baseline;
};

// Worked through for int_under_over_box: the upper limit's baseline 6 lies 4 pt above the sign's
// top, so the sign starts at 10 and ends at 40. The lower limit starts 1 pt below, at 41. Both
// limits centre at (10 - 6) / 2 = 2. The shared baseline is 10 + 20 = 30, which puts the operand's
// top at 30 - 9 = 21, and its left edge is 10 + 2 = 12.
TEST_F(IntTemplateTest, IntegralTemplatesPlaceSignLimitsAndOperand) {
  const int_case cases[] = {
      {"int_box", ctempl_int_box::make_node, {12, 11, 42, 23}, {0, 0, 10, 30}, {}, {}, {0, 0, 42, 30}, 20},
      // Lower limit tucked under the tail: 7 + 1 pt - 2 pt.
      {"int_sub_box", ctempl_int_sub_box::make_node, {12, 11, 42, 23}, {0, 0, 10, 30}, {6, 25, 12, 33}, {},
       {0, 0, 42, 33}, 20},
      {"int_sub_super_box", ctempl_int_sub_super_box::make_node, {12, 14, 42, 26}, {0, 3, 10, 33},
       {6, 28, 12, 36}, {11, 0, 17, 8}, {0, 0, 42, 36}, 23},
      {"int_under_box", ctempl_int_under_box::make_node, {12, 11, 42, 23}, {0, 0, 10, 30}, {2, 31, 8, 39},
       {}, {0, 0, 42, 39}, 20},
      {"int_under_over_box", ctempl_int_under_over_box::make_node, {12, 21, 42, 33}, {0, 10, 10, 40},
       {2, 41, 8, 49}, {2, 0, 8, 8}, {0, 0, 42, 49}, 30},
  };
  for (const int_case& c : cases) {
    SCOPED_TRACE(c.name);
    // in_box puts the template inside a box, so the template under test is t->child and its own
    // children are one step further down.
    ceq_ptr t = in_box(c.make(0, 0, 1));
    shape_all(t->child);
    lay_out(t->child);
    shapes::expect_limit_layout(t->child, ceq_kind_integral,
                                {c.operand, c.sign, c.lower, c.upper, c.box, c.baseline});
  }
}

// The left edge is the tail's end at 7, plus the design's tuck, plus the shift: 7 + 0 - 2 = 5, 7 +
// 1 - 2 = 6 and 7 + 2 - 2 = 7. In the last row 7 + 1 - 20 = -12 is raised to 0.
TEST_F(IntTemplateTest, LowerLimitBesideTheSignFollowsTheIntegralDesign) {
  struct row {
    int32_t design;
    float subbox_shift;
    int32_t lower_left;
  };
  // Tuck 0, 1 and 2 pt by design; a shift so negative that the limit would
  // start left of the sign starts it at the sign's left edge.
  for (const row& r : {row{1, -2, 5}, row{2, -2, 6}, row{3, -2, 7}, row{2, -20, 0}}) {
    ASSERT_TRUE(doc.set_integral_variant(r.design));
    set_spacing(integral_subbox_shift, r.subbox_shift);
    ceq_ptr t = in_box(ctempl_int_sub_box::make_node(0, 0, 1));
    shape_all(t->child);
    lay_out(t->child);
    EXPECT_EQ(lower_of(t->child)->box.left, r.lower_left) << r.design << " " << r.subbox_shift;
  }
}

TEST_F(IntTemplateTest, LowerLimitBesideAStretchySignStartsFromItsRightEdge) {
  set_spacing(integral_subbox_shift, -2);
  ceq_ptr t = in_box(ctempl_int_sub_box::make_node(1, 0, 1));
  // The operand and the limit are shaped by hand and the sign is left alone, because laying out
  // the template is what sizes a glyph sign.
  ceq* operand = t->child->child;
  shape(operand, 30, 40, 30, 0, 40);
  shape(operand->next, 6, 8, 6, 0, 8);
  lay_out(t->child);
  ceq* sign = sign_of(t->child);
  // With a width above 3, the expected position one unit inside the right edge stays right of the
  // sign's left edge. The clamp to that left edge then cannot hide a wrong sum.
  ASSERT_GT(sign->box.width(), 3);
  // Design 2 tucks 1 pt; the shift pulls 2 pt back under the tail.
  EXPECT_EQ(lower_of(t->child)->box.left, sign->box.right + 1 - 2);
}

// The halves are integer divisions: (10 - 3) / 2 is 3 and (10 + 3) / 2 is 6, which after
// subtracting half the limit's width give 0 and 3. Shapes with other odd sums need the same
// rounding in their expected values.
TEST_F(IntTemplateTest, LimitsBelowAndAboveCentreOnTheSlantInDesignsOneAndThree) {
  struct row {
    int32_t design;
    int32_t sign_x, lower_x, upper_x;
  };
  // Slanted: on the sign's middle, moved apart by half the 3 units of ink
  // past its advance: lower (10 - 3) / 2 - 3 = 0, upper (10 + 3) / 2 - 3 = 3.
  // Upright: both (10 - 6) / 2.
  for (const row& r : {row{1, 0, 0, 3}, row{3, 0, 0, 3}, row{2, 0, 2, 2}}) {
    ASSERT_TRUE(doc.set_integral_variant(r.design));
    ceq_ptr t = in_box(ctempl_int_under_over_box::make_node(0, 0, 1));
    shape_all(t->child);
    lay_out(t->child);
    // Order in k: operand 0, lower limit 1, upper limit 2, sign 3.
    std::vector<ceq*> k = kids(t->child);
    EXPECT_EQ(k[3]->box.left, r.sign_x) << r.design;
    EXPECT_EQ(k[1]->box.left, r.lower_x) << r.design;
    EXPECT_EQ(k[2]->box.left, r.upper_x) << r.design;
    EXPECT_EQ(k[0]->box.left, k[3]->box.right + 2) << r.design;  // the operand stays beside the sign
  }
}

// Beside the sign the operand starts at 15 + 2 = 17, past the limits at 20 + 2 = 22. The height
// test is strict, so an operand exactly as high as the maximum moves out. A maximum of 0 switches
// the height test off, while a negative one sends even a short operand past the limits. The
// 60-high operand has its baseline at 30 like the sign, so it spans 0 to 60 and meets both limits.
TEST_F(IntTemplateTest, OperandStaysBesideTheSignOnlyWhenShortAndClearOfTheLimits) {
  struct row {
    const char* name;
    float inline_max;
    int32_t operand_h, operand_base;
    int32_t operand_x;
  };
  // Limits 20 wide: sign 5..15, limits 0..20 after centring.
  const row rows[] = {
      {"no height limit, clear", 0, 12, 9, 17},
      {"lower than the limit", 20, 12, 9, 17},
      {"as high as the limit", 12, 12, 9, 22},
      {"negative limit", -1, 12, 9, 22},
      {"no height limit, reaching the limits", 0, 60, 30, 22},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    set_spacing(operator_inline_max_height, r.inline_max);
    ceq_ptr t = in_box(ctempl_int_under_over_box::make_node(0, 0, 1));
    shape_all(t->child, 20, r.operand_h, r.operand_base);
    lay_out(t->child);
    EXPECT_EQ(t->child->child->box.left, r.operand_x);
  }
}

// The expected boxes are those of int_sub_box without a shift, except that the sign moves up by 3
// to -3..27. It sticks out above the template, whose top stays at 0 and whose baseline stays at
// 20.
TEST_F(IntTemplateTest, RaisedSignLeavesLimitsOperandAndTemplateTopInPlace) {
  set_spacing(integral_vertical_shift, 3);
  ceq_ptr t = in_box(ctempl_int_sub_box::make_node(0, 0, 1));
  shape_all(t->child);
  lay_out(t->child);
  EXPECT_EQ(R::of(sign_of(t->child)), (R{0, -3, 10, 27}));
  EXPECT_EQ(R::of(lower_of(t->child)), (R{6, 25, 12, 33}));
  EXPECT_EQ(R::of(t->child->child), (R{12, 11, 42, 23}));
  EXPECT_EQ(R::of(t->child), (R{0, 0, 42, 33}));
  EXPECT_EQ(t->child->baseline, 20);
}

// Heights are collected per operand height and sign type, then compared after the loops: the fixed
// sign must measure the same for operands of 12 and 60, the glyph must grow.
TEST_F(IntTemplateTest, StretchySignGrowsWithTheOperandAndTheFixedOneDoesNot) {
  int32_t fixed_h[2] = {}, glyph_h[2] = {};
  const int32_t heights[2] = {12, 60};
  for (int i = 0; i < 2; ++i) {
    for (int32_t stretchy : {0, 1}) {
      ceq_ptr t = in_box(ctempl_int_box::make_node(stretchy, 0, 1));
      ceq* operand = t->child->child;
      // int_box has no limits, so the sign directly follows the operand.
      ceq* sign = operand->next;
      shape(operand, 30, heights[i], heights[i] - 3, 0, heights[i]);
      if (stretchy == 0) lay_out(sign);  // the layout driver does this for elements
      lay_out(t->child);
      (stretchy ? glyph_h : fixed_h)[i] = sign->box.height();
      EXPECT_GT(sign->box.height(), 0);
      // Both share the operand's baseline.
      EXPECT_EQ(sign->box.top + sign->baseline, operand->box.top + operand->baseline) << stretchy;
      EXPECT_EQ(t->child->baseline, operand->box.top + operand->baseline);
    }
  }
  EXPECT_EQ(fixed_h[0], fixed_h[1]);
  EXPECT_GT(glyph_h[1], glyph_h[0]);
  // One unit short of the 60-unit operand is still accepted.
  EXPECT_GE(glyph_h[1], 59);
}

TEST_F(IntTemplateTest, FactoriesMakeTheSignByFlagKindAndCount) {
  // The second condition lets the test go on when the call reports false but the setting already
  // holds 1. The factories copy this value into the template's alignment, which is checked below.
  ASSERT_TRUE(set_user_setting(&user_settings::lopalign, 1) || get_user_settings().lopalign == 1);
  struct row {
    int32_t stretchy, kind;
    int32_t sign_kind, sign_subtype;
  };
  // A fixed sign keeps the kind as its subtype. A glyph sign maps kinds 0, 1, 2 and 3 to the
  // variable subtypes 1, 2, 43 and 44.
  const row rows[] = {
      {0, 0, ceq_kind_integral, 0}, {0, 3, ceq_kind_integral, 3}, {1, 0, ceq_kind_variable, 1},
      {1, 1, ceq_kind_variable, 2}, {1, 2, ceq_kind_variable, 43}, {1, 3, ceq_kind_variable, 44},
      {2, 1, ceq_kind_integral, 1},  // only 1 counts as stretchy
  };
  for (const row& r : rows) {
    ceq_ptr t(ctempl_int_under_over_box::make_node(r.stretchy, r.kind, 3));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->subtype, 34);
    ASSERT_NE(t->info, nullptr);
    EXPECT_EQ(static_cast<cinfo_align*>(t->info)->align, 1);
    std::vector<ceq*> k = kids(t.get());
    ASSERT_EQ(k.size(), 4u);
    EXPECT_EQ(k[0]->subtype, 0);
    EXPECT_EQ(k[1]->subtype, 1);
    EXPECT_EQ(k[2]->subtype, 2);
    EXPECT_EQ(k[0]->level, 0);
    EXPECT_EQ(k[1]->level, 1);
    ceq* sign = k[3];
    EXPECT_EQ(sign->kind, r.sign_kind) << r.stretchy << "/" << r.kind;
    EXPECT_EQ(sign->subtype, r.sign_subtype) << r.stretchy << "/" << r.kind;
    EXPECT_EQ(sign->level, 3);
    // The sign count is kept in a different place for each type of sign: in value for a glyph, in
    // the limits field of the info for a fixed integral.
    if (sign->kind == ceq_kind_variable)
      EXPECT_EQ(sign->value, 3);
    else
      EXPECT_EQ(static_cast<cinfo_largeop*>(sign->info)->limits, 3);
  }
  // Parallel to makers, in order of the template subtypes 30 to 34. The counts are the operand and
  // the sign plus zero, one or two limits.
  const int32_t counts[] = {2, 3, 4, 3, 4};
  ceq* (*const makers[])(int32_t, int32_t, int32_t) = {
      ctempl_int_box::make_node, ctempl_int_sub_box::make_node, ctempl_int_sub_super_box::make_node,
      ctempl_int_under_box::make_node, ctempl_int_under_over_box::make_node};
  for (int i = 0; i < 5; ++i) {
    ceq_ptr t(makers[i](0, 0, 1));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->subtype, 30 + i);
    EXPECT_EQ(static_cast<int32_t>(kids(t.get()).size()), counts[i]);
    const ceqn_element* e = get_template_element(30 + i);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->left_spacing_class(), large_operator);
    EXPECT_EQ(e->right_spacing_class(), ordinary);
  }
}

TEST_F(IntTemplateTest, SizeLevelGivesAFixedSignTheOperatorLevelAndAGlyphTheTemplates) {
  for (int32_t stretchy : {0, 1}) {
    ceq_ptr box = in_box(ctempl_int_sub_super_box::make_node(stretchy, 0, 1));
    doc.set_size_level(box->child, 1);
    std::vector<ceq*> k = kids(box->child);
    EXPECT_EQ(k[0]->level, 1);
    EXPECT_EQ(k[1]->level, 2);
    EXPECT_EQ(k[2]->level, 2);
    // A fixed sign gets 1 + 3 = 4, while a glyph takes the template's level 1. This differs from a
    // newly made template, where both types of sign start at level 3.
    EXPECT_EQ(k[3]->level, stretchy ? 1 : 4);
  }
  // Reading gives a glyph sign the operator level.
  ceq_ptr root = read_content("\\B{\\T(31,0){\\B{}\\B{}\\V(1,1)}}");
  ASSERT_TRUE(root);
  EXPECT_EQ(sign_of(root->child)->level, 3);
}

TEST_F(IntTemplateTest, NativeBodiesRoundTrip) {
  const char* texts[] = {
      "\\T(30,0){\\B{\\C(x)}\\I(0,1)}",
      "\\T(31,1){\\B{\\C(x)}\\B{\\C(a)}\\I(1,2)}",
      "\\T(32,0){\\B{\\C(x)}\\B{\\C(a)}\\B{\\C(b)}\\V(1,1)}",
      "\\T(33,0){\\B{\\C(x)}\\B{\\C(a)}\\V(43,1)}",
      "\\T(34,1){\\B{\\C(x)}\\B{\\C(a)}\\B{\\C(b)}\\V(2,3)}",
      "\\T(34,0){\\B{\\C(x)}\\B{\\C(a)}\\B{\\C(b)}\\I[1,2,,,,,,,3,](3,1)}",
  };
  for (const char* text : texts) {
    // The outer box is added for reading and is absent from the result, because write_children
    // writes what is inside the root. The comparison is exact, so empty font fields and their
    // commas have to survive too.
    ceq_ptr root = read_content("\\B{" + std::string(text) + "}");
    ASSERT_TRUE(root) << text;
    EXPECT_EQ(write_children(root.get()), text);
  }
}

TEST_F(IntTemplateTest, AnyStretchyGlyphIsAcceptedAsTheSignAndLaysOut) {
  // \V(3) carries no count, and its subtype is none of those the factories use for signs. The
  // \C(y) behind it shows that reading continues correctly after the template.
  ceq_ptr root = read_content("\\B{\\T(32,0){\\B{\\C(x)}\\B{\\C(a)}\\B{\\C(b)}\\V(3)}\\C(y)}");
  ASSERT_TRUE(root);
  EXPECT_EQ(write_children(root.get()), "\\T(32,0){\\B{\\C(x)}\\B{\\C(a)}\\B{\\C(b)}\\V(3)}\\C(y)");
  doc.relayout(root.get());
  ceq* t = root->child;
  EXPECT_EQ(t->box.left, 0);
  EXPECT_EQ(t->box.top, 0);
  EXPECT_EQ(t->baseline, t->child->box.top + t->child->baseline);
}

TEST_F(IntTemplateTest, MalformedBodiesAreRefusedWithoutLeaks) {
  const char* texts[] = {
      "\\B{\\T(30,0){\\B{\\C(x)}\\B{\\C(y)}}}",         // a box where the sign belongs
      "\\B{\\T(31,0){\\B{\\C(x)}\\I(0,1)\\I(0,1)}}",    // the sign in a limit slot
      "\\B{\\T(30,0){\\B{\\C(x)}\\L(450,1)}}",          // a large operator is no integral
      "\\B{\\T(33,0){\\B{\\C(x)}\\B{}\\I(0,1)",         // no "}"
      "\\B{\\T(34,0)\\B{\\C(x)}\\B{}\\B{}\\I(0,1)}}",   // no "{"
      "\\B{\\T(32,?){\\B{\\C(x)}\\B{}\\B{}\\I(0,1)}}",  // alignment not a number
      "\\B{\\T(30,0){\\B{\\C(x)}\\I(0)}}",              // integral without its count
  };
  // Taken once before the loop, since each refused text has to bring the number of live nodes back
  // to this same value.
  const int64_t live = ceq::live_count();
  for (const char* text : texts) {
    // The returned pointer is a temporary that is gone at the end of this statement, so the count
    // on the next line covers just what the reader left behind.
    EXPECT_FALSE(read_content(text)) << text;
    EXPECT_EQ(ceq::live_count(), live) << text;
  }
}

TEST_F(IntTemplateTest, LayoutDriverLaysOutDoubleIntegralsOfBothKinds) {
  for (const char* sign : {"\\I(0,2)", "\\V(1,2)"}) {
    ceq_ptr root = read_content(std::string("\\B{\\T(34,0){\\B{\\C(f)}\\B{\\C(a)}\\B{\\C(b)}") + sign + "}}");
    ASSERT_TRUE(root) << sign;
    doc.relayout(root.get());
    std::vector<ceq*> k = kids(root->child);
    ceq* s = k[3];
    EXPECT_GT(s->box.width(), 0) << sign;
    EXPECT_GT(s->box.height(), 0) << sign;
    // Extents are relative to their own box, so the box top is added before ink rows of different
    // children are compared. Sizes come from the fonts here, hence inequalities instead of fixed
    // numbers.
    EXPECT_LE(k[2]->box.top + k[2]->extent.bottom, s->box.top + s->extent.top) << sign;
    EXPECT_GE(k[1]->box.top, s->box.top + s->extent.bottom) << sign;
    EXPECT_GE(k[0]->box.left, s->box.right) << sign;
    EXPECT_EQ(root->child->baseline, k[0]->box.top + k[0]->baseline) << sign;
  }
}

}  // namespace
