// Limit templates: a limit above, below, or both, centred on a base that
// keeps the row's baseline. Children of fixed shapes at 100 % zoom (one
// point = one device unit), spacings in points.
#include <gtest/gtest.h>

#include <string>

#include "core/model/ceq.h"
#include "core/model/ceqn_kind_table.h"
#include "core/model/cinfo_align.h"
#include "core/services/user_settings.h"
#include "core/tables/spacing_index.h"
#include "elements/templates/ctempl_over_script.h"
#include "elements/templates/ctempl_under_over_script.h"
#include "elements/templates/ctempl_under_script.h"
#include "tests/templates/row_text.h"
#include "tests/templates/template_shapes.h"

namespace {

using shapes::R;

class LimitTemplateTest : public shapes::TemplateShapeTest {
 protected:
  void SetUp() override {
    TemplateShapeTest::SetUp();
    set_spacing(limit_height, 4);
    set_spacing(limit_depth, 3);
    set_spacing(limit_min_gap, 1);
  }
  // Base 20 x 12 (baseline 9, ink 1..12); limits 10 x 8 (baseline 6, ink 0..8).
  static void shape_children(ceq* t, int32_t base_w = 20, int32_t low_w = 10, int32_t up_w = 10) {
    ceq* base = t->child;
    shape(base, base_w, 12, 9, 1, 12);
    if (t->subtype == 23) {
      shape(base->next, up_w, 8, 6, 0, 8);
      return;
    }
    shape(base->next, low_w, 8, 6, 0, 8);
    if (t->subtype == 21) shape(base->next->next, up_w, 8, 6, 0, 8);
  }
};

TEST_F(LimitTemplateTest, OverScriptKeepsLimitHeightOrOnePointBelowTheInk) {
  struct row {
    float height;
    R base, limit;
    int32_t baseline;
  };
  const row rows[] = {
      // 1 pt below the limit's ink (8 + 1) beats 6 - 9 + 4.
      {4, {0, 9, 20, 21}, {5, 0, 15, 8}, 18},
      // Baselines 14 apart: 6 - 9 + 14 = 11.
      {14, {0, 11, 20, 23}, {5, 0, 15, 8}, 20},
  };
  for (const row& r : rows) {
    set_spacing(limit_height, r.height);
    ceq_ptr box = in_box(ctempl_over_script::make_node());
    ceq* t = box->child;
    shape_children(t);
    lay_out(t);
    EXPECT_EQ(R::of(t->child), r.base);
    EXPECT_EQ(R::of(t->child->next), r.limit);
    EXPECT_EQ(R::of(t), (R{0, 0, 20, r.base.b}));
    EXPECT_EQ(t->baseline, r.baseline);
  }
}

TEST_F(LimitTemplateTest, UnderScriptWithWideLimitAndMultiLineLimit) {
  ceq_ptr box = in_box(ctempl_under_script::make_node());
  ceq* t = box->child;
  shape_children(t, 20, 30);
  lay_out(t);
  // 1 pt below the base's ink (12 + 1) beats 9 - 6 + 3; the base is
  // centred over the wider limit, which gives the template its width.
  EXPECT_EQ(R::of(t->child), (R{5, 0, 25, 12}));
  EXPECT_EQ(R::of(t->child->next), (R{0, 13, 30, 21}));
  EXPECT_EQ(R::of(t), (R{0, 0, 30, 21}));
  EXPECT_EQ(t->baseline, 9);

  // A two-line limit keeps limit_depth from its FIRST line's baseline (6):
  // 9 - 6 + 12 = 15 (its own baseline 14 would give only 7).
  set_spacing(limit_depth, 12);
  ceq_ptr box2 = in_box(ctempl_under_script::make_node());
  ceq* t2 = box2->child;
  shape(t2->child, 20, 12, 9, 1, 12);
  ceq* multi = make_multibox_limit(t2->child->next, 10, 8, 6);
  lay_out(t2);
  EXPECT_EQ(R::of(multi), (R{5, 15, 15, 31}));
}

TEST_F(LimitTemplateTest, UnderOverScriptCentresOnTheWidest) {
  struct row {
    const char* name;
    int32_t base_w, low_w, up_w;
    float min_gap;
    R base, lower, upper;
  };
  const row rows[] = {
      // Base widest: both limits centred on it. Base at 8 + 1; lower limit
      // at 9 + (12 + 1).
      {"base widest", 20, 10, 10, 1, {0, 9, 20, 21}, {5, 22, 15, 30}, {5, 0, 15, 8}},
      // limit_min_gap 0 still keeps one device unit.
      {"min gap 0", 20, 10, 10, 0, {0, 9, 20, 21}, {5, 22, 15, 30}, {5, 0, 15, 8}},
      // Equal limits wider than the base: the upper one counts.
      {"tie", 20, 30, 30, 1, {5, 9, 25, 21}, {0, 22, 30, 30}, {0, 0, 30, 8}},
      {"lower widest", 20, 30, 10, 1, {5, 9, 25, 21}, {0, 22, 30, 30}, {10, 0, 20, 8}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    set_spacing(limit_min_gap, r.min_gap);
    ceq_ptr box = in_box(ctempl_under_over_script::make_node());
    ceq* t = box->child;
    shape_children(t, r.base_w, r.low_w, r.up_w);
    lay_out(t);
    EXPECT_EQ(R::of(t->child), r.base);
    EXPECT_EQ(R::of(t->child->next), r.lower);
    EXPECT_EQ(R::of(t->child->next->next), r.upper);
    EXPECT_EQ(t->baseline, r.base.t + 9);
  }
}

TEST_F(LimitTemplateTest, FactoriesAndSizeLevels) {
  set_user_setting(&user_settings::ralign, 2);
  ceq_ptr under(ctempl_under_script::make_node());
  ASSERT_TRUE(under);
  auto* info = dynamic_cast<cinfo_align*>(under->info);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->align, 2);
  ceq_ptr over(ctempl_over_script::make_node());
  EXPECT_EQ(over->info, nullptr);
  EXPECT_EQ(over->child->next->subtype, 2);
  ceq_ptr both(ctempl_under_over_script::make_node());
  EXPECT_EQ(both->info, nullptr);

  get_node_element(both.get())->set_size_level(both.get(), 1);
  EXPECT_EQ(both->child->level, 1);
  EXPECT_EQ(both->child->next->level, 2);
  EXPECT_EQ(both->child->next->next->level, 2);
}

TEST_F(LimitTemplateTest, NativeTextRoundTripsAndRefusals) {
  const char* texts[] = {
      "\\T(21){\\B{\\C(a)}\\B{\\C(b)}\\B{\\C(c)}}",
      "\\T(22){\\B{\\C(a)}\\B{\\C(b)}}",
      "\\T(22,1){\\B{\\C(a)}\\B{\\C(b)}}",
      "\\T(23,2){\\B{\\C(a)}\\B{\\C(b)}}",
  };
  for (const char* text : texts) {
    ceq_ptr row = read_content(in_root(text));
    ASSERT_TRUE(row) << text;
    EXPECT_EQ(write_children(row.get()), text);
  }
  // Limits read one script level below the base; the upper limit of an
  // over-script reads as box subtype 1.
  ceq_ptr row = read_content(in_root("\\T(23){\\B{\\C(a)}\\B{\\C(b)}}"));
  ASSERT_TRUE(row);
  ceq* t = row->child;
  EXPECT_NE(t->info, nullptr);  // read with a record
  EXPECT_EQ(t->child->next->subtype, 1);
  EXPECT_EQ(t->child->next->level, 1);
  // A made over-script has no record and writes no code.
  ceq_ptr box = in_box(ctempl_over_script::make_node());
  EXPECT_EQ(write_children(box.get()), "\\T(23){\\B{}\\B{}}");

  const int64_t live = ceq::live_count();
  const char* bad[] = {
      "\\T(21){\\B{\\C(a)}\\B{\\C(b)}}",         // a slot missing
      "\\T(22){\\B{\\C(a)}\\V(23)}",              // a glyph where a box belongs
      "\\T(23){\\B{\\C(a)}\\B{\\C(b)}\\B{}}",    // one slot too many
      "\\T(22,x){\\B{\\C(a)}\\B{\\C(b)}}",       // alignment not a number
  };
  for (const char* text : bad) EXPECT_FALSE(read_content(in_root(text))) << text;
  EXPECT_EQ(ceq::live_count(), live);
}

}  // namespace
