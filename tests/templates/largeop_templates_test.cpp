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

class OpTemplateTest : public shapes::TemplateShapeTest {};

// ---- Operator-slot templates ---------------------------------------------

// Operator slot 20 x 30 (baseline 20, ink rows 2..28); limits 10 x 8
// (baseline 6). limit_height 4 pt, limit_depth 3 pt, limit_min_gap 1 pt; the
// template font is 9 up, 3 down.
struct slot_case {
  const char* name;
  ceq* (*make)();
  R op, lower, upper;  // expected boxes (lower or upper unused: all zero)
  R box;
  int32_t baseline;
};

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
    for (ceq* limit = op->next; limit; limit = limit->next) shape(limit, 10, 8, 6, 0, 8);
    lay_out(t->child);
    EXPECT_EQ(R::of(op), c.op);
    for (ceq* limit = op->next; limit; limit = limit->next) {
      EXPECT_EQ(R::of(limit), limit->subtype == 1 ? c.lower : c.upper) << "box " << limit->subtype;
    }
    EXPECT_EQ(R::of(t->child), c.box);
    EXPECT_EQ(t->child->baseline, c.baseline);
  }
}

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
  set_spacing(limit_depth, 20);
  set_spacing(limit_min_gap, 1);
  ceq_ptr t = in_box(ctempl_op_under::make_node());
  ceq* op = t->child->child;
  shape(op, 20, 30, 20, 2, 28);
  ceq* lower = make_multibox_limit(op->next, 10, 8, 6);
  ASSERT_EQ(lower->baseline, 14);
  lay_out(t->child);
  // Operator baseline 20 + depth 20 - first line's baseline 6 (the block's
  // own baseline 14 would give 26).
  EXPECT_EQ(lower->box.top, 34);
}

}  // namespace
