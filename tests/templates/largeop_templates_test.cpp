// Operator templates: the six operator-slot templates (limits on any content)
// and the five with a large-operator element and an operand. Layouts are
// checked on children of fixed shapes (device units at 100 % zoom, spacings
// in points), reading and writing on native texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/mystring.h"
#include "core/base/vq_error.h"
#include "core/model/ceqn_kind_table.h"
#include "core/model/cinfo_align.h"
#include "core/model/cinfo_largeop.h"
#include "core/model/cunit.h"
#include "core/native/ceq_ptr.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/services/user_settings.h"
#include "core/tables/spacing_index.h"
#include "editor/ceqn_editor.h"
#include "elements/celem_largeop.h"
#include "elements/templates/ctempl_op_box.h"
#include "elements/templates/ctempl_op_over.h"
#include "elements/templates/ctempl_op_sub.h"
#include "elements/templates/ctempl_op_sub_box.h"
#include "elements/templates/ctempl_op_sub_super.h"
#include "elements/templates/ctempl_op_sub_super_box.h"
#include "elements/templates/ctempl_op_super.h"
#include "elements/templates/ctempl_op_under.h"
#include "elements/templates/ctempl_op_under_box.h"
#include "elements/templates/ctempl_op_under_over.h"
#include "elements/templates/ctempl_op_under_over_box.h"
#include "platform/fonts/fake_font_engine.h"
#include "platform/fonts/font_service.h"
#include "tests/templates/template_shapes.h"

namespace {

using shapes::R;

// Gives null for a template without children. In the templates with an operand this is the
// operator, which follows any limits.
ceq* last_child(ceq* t) {
  ceq* c = t->child;
  while (c && c->next) c = c->next;
  return c;
}

class OpTemplateTest : public shapes::TemplateShapeTest {};

// ---- Operator-slot templates ---------------------------------------------

// Operator slot 20 x 30 (baseline 20, ink rows 2..28); limits 10 x 8
// (baseline 6). limit_height 4 pt, limit_depth 3 pt, limit_min_gap 1 pt; the
// template font is 9 up, 3 down.
struct slot_case {
  // Expected boxes for one operator-slot template. These factories take no arguments, since the
  // operator is ordinary content in the first slot and not an element with a symbol.
  const char* name;
  ceq* (*make)();
  R op, lower, upper;  // expected boxes (lower or upper unused: all zero)
  R box;
  int32_t baseline;
};

// The template's baseline is not the slot's own 20: it is the slot's middle row 15 plus (9 - 3) /
// 2 = 3 from the font, so 18 below the slot's top. With an upper limit above, the slot starts at 8
// + 1 = 9 and the baseline is 27; the lower limit then starts at 9 + 28 + 1 = 38. Limits at the
// side start at 20 + 1 = 21.
TEST_F(OpTemplateTest, OperatorSlotTemplatesPlaceTheirLimits) {
  const slot_case cases[] = {
      {"sub_super", ctempl_op_sub_super::make_node, {0, 3, 20, 33}, {21, 26, 31, 34}, {21, 0, 31, 8},
       {0, 0, 31, 34}, 21},
      {"sub", ctempl_op_sub::make_node, {0, 0, 20, 30}, {21, 23, 31, 31}, {}, {0, 0, 31, 31}, 18},
      {"super", ctempl_op_super::make_node, {0, 3, 20, 33}, {}, {21, 0, 31, 8}, {0, 0, 31, 33}, 21},
      {"under_over", ctempl_op_under_over::make_node, {0, 9, 20, 39}, {5, 38, 15, 46}, {5, 0, 15, 8},
       {0, 0, 20, 46}, 27},
      {"under", ctempl_op_under::make_node, {0, 0, 20, 30}, {5, 29, 15, 37}, {}, {0, 0, 20, 37}, 18},
      {"over", ctempl_op_over::make_node, {0, 9, 20, 39}, {}, {5, 0, 15, 8}, {0, 0, 20, 39}, 27},
  };
  set_spacing(limit_height, 4);
  set_spacing(limit_depth, 3);
  set_spacing(limit_min_gap, 1);
  for (const slot_case& c : cases) {
    SCOPED_TRACE(c.name);
    ceq_ptr t = in_box(c.make());
    ceq* op = t->child->child;
    shape(op, 20, 30, 20, 2, 28);
    // Everything after the first child is a limit here, so the same loop serves templates with one
    // limit and with two.
    for (ceq* limit = op->next; limit; limit = limit->next) shape(limit, 10, 8, 6, 0, 8);
    lay_out(t->child);
    EXPECT_EQ(R::of(op), c.op);
    for (ceq* limit = op->next; limit; limit = limit->next) {
      // Subtype 1 is the lower limit. The only other subtype that can follow the slot is 2, the
      // upper limit, so templates with a single limit pick the right column too.
      EXPECT_EQ(R::of(limit), limit->subtype == 1 ? c.lower : c.upper) << "box " << limit->subtype;
    }
    EXPECT_EQ(R::of(t->child), c.box);
    EXPECT_EQ(t->child->baseline, c.baseline);
  }
}

// The widest child starts at 0 and the others are centred on it. With a lower limit of 30, the
// slot goes to (30 - 20) / 2 = 5 and an upper limit of 10 to (30 - 10) / 2 = 10. The second row
// swaps the limits to show that either one can be the widest.
TEST_F(OpTemplateTest, UnderOverCentresOnTheWidestChild) {
  set_spacing(limit_min_gap, 1);
  struct row {
    int32_t lower_w, upper_w;
    int32_t op_x, lower_x, upper_x;
  };
  // Operator slot 20 wide.
  for (const row& r : {row{30, 10, 5, 0, 10}, row{10, 30, 5, 10, 0}, row{30, 30, 5, 0, 0},
                       row{20, 20, 0, 0, 0}}) {
    ceq_ptr t = in_box(ctempl_op_under_over::make_node());
    ceq* op = t->child->child;
    shape(op, 20, 10, 8, 0, 10);
    shape(op->next, r.lower_w, 8, 6, 0, 8);
    shape(op->next->next, r.upper_w, 8, 6, 0, 8);
    lay_out(t->child);
    EXPECT_EQ(op->box.left, r.op_x) << r.lower_w << "/" << r.upper_w;
    EXPECT_EQ(op->next->box.left, r.lower_x) << r.lower_w << "/" << r.upper_w;
    EXPECT_EQ(op->next->next->box.left, r.upper_x) << r.lower_w << "/" << r.upper_w;
  }
}

// All three distances are 0, so the one unit left between limit and slot can come from no setting.
// The ink of the upper limit ends at 7 in a box of 8, which tells the two measures apart: counting
// from the box would put the slot at 9. On the slot's side the box top counts, not its ink, which
// starts two rows lower.
TEST_F(OpTemplateTest, ZeroMinimumGapStillKeepsOneUnitOffTheOperatorSlot) {
  set_spacing(limit_height, 0);
  set_spacing(limit_depth, 0);
  set_spacing(limit_min_gap, 0);
  ceq_ptr over = in_box(ctempl_op_over::make_node());
  shape(over->child->child, 20, 30, 20, 2, 28);
  shape(over->child->child->next, 10, 8, 6, 0, 7);  // ink ends one row above the box
  lay_out(over->child);
  EXPECT_EQ(over->child->child->box.top, 8);  // ink bottom 7 + 1

  ceq_ptr under = in_box(ctempl_op_under::make_node());
  shape(under->child->child, 20, 30, 20, 2, 28);
  shape(under->child->child->next, 10, 8, 6, 0, 8);
  lay_out(under->child);
  EXPECT_EQ(under->child->child->next->box.top, 29);  // ink bottom 28 + 1
}

TEST_F(OpTemplateTest, UnderMeasuresDepthToTheFirstLineOfAMultiLineLimit) {
  // A depth this large makes the depth decide the position: it asks for 34, while the minimum gap
  // below the ink would ask for 28 + 1 = 29.
  set_spacing(limit_depth, 20);
  set_spacing(limit_min_gap, 1);
  ceq_ptr t = in_box(ctempl_op_under::make_node());
  ceq* op = t->child->child;
  shape(op, 20, 30, 20, 2, 28);
  // The call takes the plain limit and returns the multi-line one, so the layout is checked
  // through the returned pointer and not through one saved earlier.
  ceq* lower = make_multibox_limit(op->next, 10, 8, 6);
  // The check on the result means something only while the block's own baseline differs from the
  // first line's 6, so this is confirmed first.
  ASSERT_EQ(lower->baseline, 14);
  lay_out(t->child);
  // Operator baseline 20 + depth 20 - first line's baseline 6 (the block's
  // own baseline 14 would give 26).
  EXPECT_EQ(lower->box.top, 34);
}

// ---- Operator with an operand ---------------------------------------------

// Operand 30 x 12 (baseline 9); operator 20 x 24 (baseline 16); limits
// 10 x 8 (baseline 6). operator_gap 2 pt, operator_under_depth 3 pt,
// operator_over_height 4 pt, limit_min_gap 1 pt.
struct operand_case {
  const char* name;
  // The arguments are the operator's symbol number and its count, which end up in symbol and
  // limits of the operator's info.
  ceq* (*make)(int32_t, int32_t);
  R operand, op, lower, upper, box;
  int32_t baseline;
};

class OperandTemplateTest : public OpTemplateTest {
 protected:
  void SetUp() override {
    OpTemplateTest::SetUp();
    set_spacing(operator_gap, 2);
    set_spacing(operator_under_depth, 3);
    set_spacing(operator_over_height, 4);
    set_spacing(limit_min_gap, 1);
  }
  // Children in order: operand, limits, operator last.
  static void shape_all(ceq* t, int32_t limit_w, int32_t operand_h, int32_t operand_base) {
    // The operator is recognised by its kind, the operand by subtype 0, and what remains is a
    // limit. Operator and operand inks fill their boxes, so box edges and ink edges coincide in
    // the expected numbers.
    for (ceq* c : kids(t)) {
      if (c->kind == ceq_kind_largeop)
        shape(c, 20, 24, 16, 0, 24);
      else if (c->subtype == 0)
        shape(c, 30, operand_h, operand_base, 0, operand_h);
      else
        shape(c, limit_w, 8, 6, 0, 8);
    }
  }
};

// Operand and operator share a baseline: in op_box the operand's top is 16 - 9 = 7 and its left
// edge 20 + 2 = 22. In op_sub_super_box the operator starts at 3, so the operand spans 10 to 22
// and touches the lower limit's top at 22. Touching counts as reaching, and the operand moves past
// the limit to 31 + 2 = 33. Limits above and below do not push it here, so it stays at 22.
TEST_F(OperandTemplateTest, OperatorTemplatesPlaceOperatorLimitsAndOperand) {
  const operand_case cases[] = {
      {"op_box", ctempl_op_box::make_node, {22, 7, 52, 19}, {0, 0, 20, 24}, {}, {}, {0, 0, 52, 24}, 16},
      // The limit reaches the operand's ink bottom: the operand follows it.
      {"op_sub_box", ctempl_op_sub_box::make_node, {33, 7, 63, 19}, {0, 0, 20, 24}, {21, 19, 31, 27}, {},
       {0, 0, 63, 27}, 16},
      {"op_sub_super_box", ctempl_op_sub_super_box::make_node, {33, 10, 63, 22}, {0, 3, 20, 27},
       {21, 22, 31, 30}, {21, 0, 31, 8}, {0, 0, 63, 30}, 19},
      {"op_under_box", ctempl_op_under_box::make_node, {22, 7, 52, 19}, {0, 0, 20, 24}, {5, 25, 15, 33}, {},
       {0, 0, 52, 33}, 16},
      {"op_under_over_box", ctempl_op_under_over_box::make_node, {22, 17, 52, 29}, {0, 10, 20, 34},
       {5, 35, 15, 43}, {5, 0, 15, 8}, {0, 0, 52, 43}, 26},
  };
  for (const operand_case& c : cases) {
    SCOPED_TRACE(c.name);
    ceq_ptr t = in_box(c.make(450, 1));
    shape_all(t->child, 10, 12, 9);
    lay_out(t->child);
    shapes::expect_limit_layout(t->child, ceq_kind_largeop,
                                {c.operand, c.op, c.lower, c.upper, c.box, c.baseline});
  }
}

// In the short sub_super row the baseline is 3 + 16 = 19, so the operand spans 14 to 20, between
// the upper limit's end at 8 and the lower one's start at 22, and stays at 20 + 2 = 22. With
// limits of 40 the operator is centred at 10 to 30: a clear operand starts at 30 + 2 = 32, one
// that reaches a limit at 40 + 2 = 42. The 40-high operand reaches 20 below the baseline, past the
// limit's top 9 below it.
TEST_F(OperandTemplateTest, OperandStaysBesideTheOperatorOnlyWhenTheLimitsClearIt) {
  struct row {
    const char* name;
    ceq* (*make)(int32_t, int32_t);
    int32_t limit_w, operand_h, operand_base;
    int32_t operand_x;
  };
  const row rows[] = {
      // A short operand between the limits sits right after the operator.
      {"sub_super short", ctempl_op_sub_super_box::make_node, 10, 6, 5, 22},
      {"sub_super tall", ctempl_op_sub_super_box::make_node, 10, 12, 9, 33},
      {"sub short", ctempl_op_sub_box::make_node, 10, 6, 5, 22},
      // A lower limit wider than the operator: the operator moves right so the
      // limit starts at 0; the operand follows the limit unless it lies wholly
      // below the operand's ink.
      {"under wide, clear", ctempl_op_under_box::make_node, 40, 12, 9, 32},
      {"under wide, reaching", ctempl_op_under_box::make_node, 40, 40, 20, 42},
      // Limits wider than the operator that reach into the operand.
      {"under_over wide, clear", ctempl_op_under_over_box::make_node, 40, 12, 9, 32},
      {"under_over wide, reaching", ctempl_op_under_over_box::make_node, 40, 60, 30, 42},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    ceq_ptr t = in_box(r.make(450, 1));
    shape_all(t->child, r.limit_w, r.operand_h, r.operand_base);
    lay_out(t->child);
    EXPECT_EQ(t->child->child->box.left, r.operand_x);
    // Moving the operator to make room for a wide limit must leave no child left of the template's
    // own edge.
    for (ceq* k : kids(t->child)) EXPECT_GE(k->box.left, 0);
  }
}

TEST_F(OperandTemplateTest, OperandIsCentredOnTheFontMiddleWhenAskedOrMultiLine) {
  // Assigned directly because this distance is a percentage, whereas set_spacing takes points in
  // these tests. 25 % of an em of 12 is 3.
  doc.get_spacing(baseline_displacement) = cunit(cunit::percent, 25);
  // An em of 12 with 3 below the baseline: the middle lies 3 above it.
  struct row {
    int32_t align;
    bool multi;
    int32_t operand_baseline;
  };
  // A centred operand of height 20 gets the baseline 20 / 2 + 3 = 13 in place of its own 15.
  // Alignment 1 asks for that, and a multi-line operand gets it even with alignment 0. Alignment 2
  // leaves a single-line operand at 15.
  for (const row& r : {row{0, false, 15}, row{1, false, 13}, row{0, true, 13}, row{2, false, 15}}) {
    ceq_ptr t = in_box(ctempl_op_box::make_node(450, 1));
    // Set on the finished node, replacing the value the factory took from the user setting, so the
    // row does not depend on that setting.
    static_cast<cinfo_align*>(t->child->info)->align = r.align;
    ceq* operand = t->child->child;
    if (r.multi) {
      operand = make_multibox_limit(operand, 30, 10, 7);
      // Starts the block at the same 15 as the plain operand, so a result of 13 shows that the
      // layout changed it.
      operand->baseline = 15;
    } else {
      shape(operand, 30, 20, 15, 0, 20);
    }
    shape(operand->next, 20, 24, 16, 0, 24);
    lay_out(t->child);
    EXPECT_EQ(operand->baseline, r.operand_baseline) << r.align << r.multi;
    EXPECT_EQ(t->child->baseline, operand->box.top + operand->baseline);
    // The layout changes the operand's baseline itself, so the operator has to be placed by the
    // new value. Using the old one would leave the two baselines 2 units apart.
    EXPECT_EQ(operand->box.top + operand->baseline, operand->next->box.top + operand->next->baseline);
  }
}

// ---- Building, size levels, native text -------------------------------------

TEST_F(OpTemplateTest, FactoriesBuildEverySlotAndTakeTheOperatorAlignmentSetting) {
  struct row {
    int32_t subtype;
    ceq* t;
    std::vector<int32_t> boxes;  // box subtypes in order; -1 the operator element
  };
  ASSERT_TRUE(set_user_setting(&user_settings::lopalign, 1) || get_user_settings().lopalign == 1);
  // The setting above has to be in place before this table, because the factories run while the
  // table is being filled and copy the alignment then. The nodes are raw pointers until the loop
  // hands each one to a ceq_ptr.
  const row rows[] = {
      {24, ctempl_op_sub_super::make_node(), {4, 1, 2}},
      {25, ctempl_op_sub::make_node(), {4, 1}},
      {26, ctempl_op_super::make_node(), {4, 2}},
      {27, ctempl_op_under_over::make_node(), {4, 1, 2}},
      {28, ctempl_op_under::make_node(), {4, 1}},
      {29, ctempl_op_over::make_node(), {4, 2}},
      {35, ctempl_op_box::make_node(389, 2), {0, -1}},
      {36, ctempl_op_sub_box::make_node(389, 2), {0, 1, -1}},
      {37, ctempl_op_sub_super_box::make_node(389, 2), {0, 1, 2, -1}},
      {38, ctempl_op_under_box::make_node(389, 2), {0, 1, -1}},
      {39, ctempl_op_under_over_box::make_node(389, 2), {0, 1, 2, -1}},
  };
  for (const row& r : rows) {
    ceq_ptr t(r.t);
    ASSERT_TRUE(t) << r.subtype;
    EXPECT_EQ(t->kind, ceq_kind_template);
    EXPECT_EQ(t->subtype, r.subtype);
    // Subtypes from 35 on have an operand and carry alignment info; the operator-slot templates
    // below that have no info at all.
    const bool operand = r.subtype >= 35;
    ASSERT_EQ(t->info != nullptr, operand) << r.subtype;
    if (operand) EXPECT_EQ(static_cast<cinfo_align*>(t->info)->align, 1) << r.subtype;
    std::vector<int32_t> got;
    for (ceq* c = t->child; c; c = c->next) {
      EXPECT_EQ(c->parent, t.get());
      if (c->kind == ceq_kind_largeop) {
        got.push_back(-1);
        EXPECT_EQ(c->level, 3);
        auto* info = static_cast<cinfo_largeop*>(c->info);
        EXPECT_EQ(info->symbol, 389);
        EXPECT_EQ(info->limits, 2);
      } else {
        EXPECT_EQ(c->kind, ceq_kind_box);
        got.push_back(c->subtype);
        // The operator slot starts at level 3, the operand at 0 and the limits at 1, the same
        // start levels whichever template holds them.
        EXPECT_EQ(c->level, c->subtype == 4 ? 3 : c->subtype == 0 ? 0 : 1) << r.subtype;
      }
    }
    EXPECT_EQ(got, r.boxes) << r.subtype;
    const ceqn_element* e = get_template_element(r.subtype);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->left_spacing_class(), large_operator);
    EXPECT_EQ(e->right_spacing_class(), ordinary);
    // The principal box is the first child in both groups: the operator slot up to subtype 29, the
    // operand from 35 on.
    EXPECT_EQ(e->principal_box(t.get()), t->child);
  }
}

TEST_F(OpTemplateTest, SizeLevelsGiveOperatorsTheOperatorLevelAndLimitsTheScriptLevel) {
  // Level 1: operator slot and element 4, limits 2, operand 1.
  for (ceq* made : {ctempl_op_sub_super::make_node(), ctempl_op_under::make_node(),
                    ctempl_op_under_over_box::make_node(450, 1), ctempl_op_box::make_node(450, 1)}) {
    ceq_ptr box = in_box(made);
    // Raising the template to 1 shifts the levels of all its children by one: operator 3 to 4,
    // limits 1 to 2, operand 0 to 1. The expected value is chosen by kind first, then by subtype.
    doc.set_size_level(box->child, 1);
    EXPECT_EQ(box->child->level, 1);
    for (ceq* c = box->child->child; c; c = c->next) {
      const int32_t want = c->kind == ceq_kind_largeop || c->subtype == 4 ? 4 : c->subtype == 0 ? 1 : 2;
      EXPECT_EQ(c->level, want) << made->subtype << " child " << c->kind << "/" << c->subtype;
    }
  }
}

TEST_F(OpTemplateTest, NativeBodiesRoundTrip) {
  const char* texts[] = {
      "\\T(24){\\B{\\C(x)}\\B{\\C(a)}\\B{\\C(b)}}\\C(y)",
      "\\T(25){\\B{\\C(x)}\\B{\\C(a)}}",
      "\\T(26){\\B{\\C(x)}\\B{\\C(b)}}",
      "\\T(27){\\B{\\C(x)}\\B{\\C(a)}\\B{\\C(b)}}",
      "\\T(28){\\B{\\C(x)}\\B{\\C(a)}}",
      "\\T(29){\\B{\\C(x)}\\B{\\C(b)}}",
      "\\T(35,0){\\B{\\C(x)}\\L(450,1)}",
      "\\T(36,1){\\B{\\C(x)}\\B{\\C(a)}\\L(389,2)}",
      "\\T(37,0){\\B{\\C(x)}\\B{\\C(a)}\\B{\\C(b)}\\L(145,1)}",
      "\\T(38,1){\\B{\\C(x)}\\B{\\C(a)}\\L[1,2,,,,,,,3,](84,1)}",
      "\\T(39,0){\\B{\\C(x)}\\B{\\C(a)}\\B{\\C(b)}\\L(86,3)}",
  };
  for (const char* text : texts) {
    // Slot templates have a header with just the subtype, those with an operand add the alignment.
    // Both forms must come back exactly, as must a font list with empty fields on the operator.
    ceq_ptr root = read_content("\\B{" + std::string(text) + "}");
    ASSERT_TRUE(root) << text;
    EXPECT_EQ(write_children(root.get()), text);
  }
}

TEST_F(OpTemplateTest, ReadingGivesSlotsTheirLevelsAndBoxSubtypes) {
  // Boxes carry no subtype in the text, so the reader has to derive it from the template and the
  // position: in template 29 the first box becomes 4 and the second 2, skipping 1. The empty boxes
  // in template 39 are valid slots.
  ceq_ptr root = read_content("\\B{\\T(29){\\B{\\C(x)}\\B{\\C(b)}}\\T(39){\\B{\\C(x)}\\B{}\\B{}\\L(450,1)}}");
  ASSERT_TRUE(root);
  ceq* over = root->child;
  ASSERT_EQ(over->subtype, 29);
  EXPECT_EQ(over->child->subtype, 4);
  EXPECT_EQ(over->child->level, 3);
  EXPECT_EQ(over->child->next->subtype, 2);  // the upper limit, as a new template has it
  EXPECT_EQ(over->child->next->level, 1);
  ceq* with_operand = over->next;
  ASSERT_EQ(with_operand->subtype, 39);
  // A header without the alignment number reads as 0 and is written with it.
  ASSERT_NE(with_operand->info, nullptr);
  EXPECT_EQ(static_cast<cinfo_align*>(with_operand->info)->align, 0);
  EXPECT_EQ(last_child(with_operand)->level, 3);
  EXPECT_NE(write_children(root.get()).find("\\T(39,0){"), std::string::npos);
}

TEST_F(OpTemplateTest, MalformedBodiesAreRefusedWithoutLeaks) {
  // The number of slots is exact, so a missing box and a surplus one are both refused, and so is
  // an element of the wrong kind in the right place. Apart from its one mistake, each text follows
  // the form used in the round-trip test.
  const char* texts[] = {
      "\\B{\\T(35,0){\\B{\\C(x)}\\B{\\C(y)}}}",       // a box where the operator belongs
      "\\B{\\T(36,0){\\B{\\C(x)}\\L(450,1)\\L(450,1)}}",  // the operator in a limit slot
      "\\B{\\T(35,0){\\B{\\C(x)}\\I(0,1)}}",          // an integral is no large operator
      "\\B{\\T(24){\\B{\\C(x)}\\B{\\C(a)}}}",         // a slot missing
      "\\B{\\T(29){\\B{\\C(x)}\\B{\\C(b)}\\B{}}}",    // one slot too many
      "\\B{\\T(37,0)\\B{\\C(x)}\\B{}\\B{}\\L(450,1)}}",  // no "{"
      "\\B{\\T(38,0){\\B{\\C(x)}\\B{}\\L(450,1)",      // no "}"
      "\\B{\\T(39,x){\\B{\\C(x)}\\B{}\\B{}\\L(450,1)}}",  // alignment not a number
      "\\B{\\T(35,0){\\B{\\C(x)}\\L(450)}}",          // operator without its count
  };
  const int64_t live = ceq::live_count();
  for (const char* text : texts) {
    EXPECT_FALSE(read_content(text)) << text;
    // Children read before the mistake was found have to be freed as well, for example the operand
    // box ahead of a wrong operator.
    EXPECT_EQ(ceq::live_count(), live) << text;
  }
}

TEST_F(OpTemplateTest, LayoutDriverLaysOutASumWithLimitsAndItsOperand) {
  ceq_ptr root = read_content(
      "\\B{\\C(y)\\T(39,1){\\B{\\C(x)\\C(x)}\\B{\\C(i)}\\B{\\C(n)}\\L(450,1)}\\C(z)}");
  ASSERT_TRUE(root);
  doc.relayout(root.get());
  ceq* t = root->child->next;
  ASSERT_EQ(t->subtype, 39);
  ceq* operand = t->child;
  ceq* lower = operand->next;
  ceq* upper = lower->next;
  ceq* op = upper->next;
  EXPECT_GT(op->box.width(), 0);
  EXPECT_GT(op->box.height(), 0);
  // Limits are set one script level smaller than the operand.
  EXPECT_LT(lower->box.height(), operand->box.height());
  // The upper limit's ink must end strictly above the operator's ink, while the lower limit's box
  // may start right at the operator's ink bottom.
  EXPECT_LT(upper->box.top + upper->extent.bottom, op->box.top + op->extent.top);
  EXPECT_GE(lower->box.top, op->box.top + op->extent.bottom);
  EXPECT_GE(operand->box.left, op->box.right);
  EXPECT_EQ(t->baseline, operand->box.top + operand->baseline);
  for (ceq* c = t->child; c; c = c->next) {
    // Child boxes are relative to the template, so they are compared with 0 and the template's
    // width and height, not with its position in the row.
    EXPECT_GE(c->box.left, 0);
    EXPECT_GE(c->box.top, 0);
    EXPECT_LE(c->box.right, t->box.width());
    EXPECT_LE(c->box.bottom, t->box.height());
  }
  // The row puts the template between its neighbours.
  EXPECT_GE(t->box.left, root->child->box.right);
  EXPECT_GE(t->next->box.left, t->box.right);
}

TEST_F(OpTemplateTest, EveryTruncationOfATemplateBodyIsRefusedCleanly) {
  // The three bodies cover the different endings a reader can be cut in: a large operator with a
  // font list, a glyph sign, and a template made of boxes alone.
  for (std::string body : {std::string("\\T(39,1){\\B{\\C(x)}\\B{\\C(a)}\\B{\\C(b)}\\L[1,2,,,,,,,3,](450,2)}"),
                           std::string("\\T(32,0){\\B{\\C(x)}\\B{\\C(a)}\\B{\\C(b)}\\V(1,2)}"),
                           std::string("\\T(24){\\B{\\C(x)}\\B{\\C(a)}\\B{\\C(b)}}")}) {
    const int64_t live = ceq::live_count();
    // Starts at 3, just after "\T(", and stops one short of the whole body, which would be valid.
    // At the last cut the template has lost its own closing brace, so the added one closes the
    // template and the outer box stays open.
    for (size_t n = 3; n < body.size(); ++n) {
      // Cut inside the template; the row's own "}" closes the box.
      EXPECT_FALSE(read_content("\\B{" + body.substr(0, n) + "}")) << body.substr(0, n);
      EXPECT_EQ(ceq::live_count(), live) << body.substr(0, n);
    }
  }
}

}  // namespace
