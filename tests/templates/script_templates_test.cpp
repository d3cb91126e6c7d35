// Script templates: scripts placed against a base that stands next to the
// template in the row. Children and bases of fixed shapes at 100 % zoom
// (one point = one device unit; the 12 pt font is 9 up and 3 down).
#include <gtest/gtest.h>

#include <string>

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceqn_kind_table.h"
#include "core/model/cinfo_align.h"
#include "core/tables/spacing_index.h"
#include "elements/celem_box.h"
#include "elements/celem_char.h"
#include "elements/templates/ctempl_lsubscript.h"
#include "elements/templates/ctempl_lsubscript_lsuperscript.h"
#include "elements/templates/ctempl_subscript.h"
#include "elements/templates/ctempl_subscript_superscript.h"
#include "elements/templates/ctempl_superscript.h"
#include "elements/templates/script_placement.h"
#include "tests/templates/row_text.h"
#include "tests/templates/template_shapes.h"

namespace {

using shapes::R;

class ScriptTemplateTest : public shapes::TemplateShapeTest {
 protected:
  void SetUp() override {
    TemplateShapeTest::SetUp();
    set_spacing(superscript_height, 4);
    set_spacing(subscript_depth, 2);
    set_spacing(template_superscript_adjust, 2);
    set_spacing(template_subscript_adjust, 0);
    set_spacing(script_align_tolerance, 0);
    set_spacing(baseline_displacement, 15);
  }

  static void set_mode(ceq* t, int32_t mode, int32_t value = 0) {
    auto* info = dynamic_cast<cinfo_align*>(t->info);
    info->mode = mode;
    info->align_value = value;
  }
  // A character base 6 x 12, baseline 9, ink rows 2..9 (its middle: 9 - 3 = 6).
  static ceq* char_base(uint16_t code = 'x') {
    ceq* x = celem_char::make_node(celem_char::plain, code);
    shape(x, 6, 12, 9, 2, 9);
    return x;
  }
  // A template base 10 x 20, baseline 14, ink 0..20 (its middle: 10).
  static ceq* template_base() {
    ceq* b = ceq::create(ceq_kind_template, 11, 0);
    shape(b, 10, 20, 14, 0, 20);
    return b;
  }
  // A plain box of the same shape (a base neither character nor template).
  static ceq* box_base() {
    ceq* b = celem_box::make_node(0, 0);
    shape(b, 10, 20, 14, 0, 20);
    return b;
  }
  // Scripts 5 x 8, baseline 6, ink 0..8.
  static void shape_scripts(ceq* t) {
    for (ceq* s = t->child; s; s = s->next) shape(s, 5, 8, 6, 0, 8);
  }
  // The template after (or, for prescripts, before) `base` in a row.
  ceq* row_with(ceq_ptr& row, ceq* templ, ceq* base, bool base_first = true) {
    row = in_box(templ);
    if (base && base_first) insert_before(templ, base);
    if (base && !base_first) insert_after(templ, base);
    shape_scripts(templ);
    return templ;
  }
};

struct single_case {
  const char* name;
  ceq* (*make)();
  int32_t mode, value;
  float sup_height, sub_depth;
  R script;
  int32_t baseline;
};

TEST_F(ScriptTemplateTest, SingleScriptAfterACharacter) {
  const single_case cases[] = {
      // Subscript baseline 2 below the base's (9 - 6 + 2); not normalised.
      {"sub", ctempl_subscript::make_node, 0, 0, 4, 2, {0, 5, 5, 13}, 9},
      // Ending above the base's middle (6), the subscript drops to it.
      {"sub clamped", ctempl_subscript::make_node, 0, 0, 4, -6, {0, -2, 5, 6}, 9},
      // Superscript baseline 4 above the base's, then moved to the top.
      {"sup", ctempl_superscript::make_node, 0, 0, 4, 2, {0, 0, 5, 8}, 10},
      // Starting below the base's middle, the superscript rises to it.
      {"sup clamped", ctempl_superscript::make_node, 0, 0, -8, 2, {0, 0, 5, 8}, 3},
      // Mode 1 normalises a subscript too.
      {"sub mode 1", ctempl_subscript::make_node, 1, 0, 4, 2, {0, 0, 5, 8}, 4},
      // Mode 5, shift 0: the script's baseline on the base's ink bottom (9).
      {"sub shift 0", ctempl_subscript::make_node, 5, 0, 4, 2, {0, 0, 5, 8}, 6},
      // Shift 50 % of 12: 6 further down.
      {"sub shift 50", ctempl_subscript::make_node, 5, 50, 4, 2, {0, 0, 5, 8}, 0},
      // Edge: the script's ink top level with the base's (2).
      {"sup edge", ctempl_superscript::make_node, 3, 0, 4, 2, {0, 0, 5, 8}, 7},
      // Centre: the middle of the script's ink on the base's ink top (2).
      {"sup centre", ctempl_superscript::make_node, 4, 0, 4, 2, {0, 0, 5, 8}, 11},
      // A mode only a damaged file holds is taken as automatic.
      {"sub mode 9", ctempl_subscript::make_node, 9, 0, 4, 2, {0, 5, 5, 13}, 9},
  };
  for (const single_case& c : cases) {
    SCOPED_TRACE(c.name);
    set_spacing(superscript_height, c.sup_height);
    set_spacing(subscript_depth, c.sub_depth);
    ceq_ptr row;
    ceq* t = row_with(row, c.make(), char_base());
    set_mode(t, c.mode, c.value);
    lay_out(t);
    EXPECT_EQ(R::of(t->child), c.script);
    EXPECT_EQ(t->baseline, c.baseline);
    EXPECT_EQ(R::of(t), (R{0, 0, 5, c.script.b}));
  }
}

TEST_F(ScriptTemplateTest, SingleScriptAfterATemplate) {
  struct tcase {
    const char* name;
    ceq* (*make)();
    int32_t mode;
    float tolerance, sub_adjust;
    R script;
    int32_t baseline;
  };
  const tcase cases[] = {
      // Ink bottom 20 + adjust 0 puts the subscript's baseline at 20.
      {"sub", ctempl_subscript::make_node, 0, 0, 0, {0, 14, 5, 22}, 14},
      // Within 5 of the character position (14 - 6 + 2 = 10): that one wins.
      {"sub tolerance", ctempl_subscript::make_node, 0, 5, 0, {0, 10, 5, 18}, 14},
      // Superscript baseline 2 above the ink top (0), then normalised.
      {"sup", ctempl_superscript::make_node, 0, 0, 0, {0, 0, 5, 8}, 22},
      // Mode 1 uses the base's baseline like a character's: 14 - 6 - 4.
      {"sup mode 1", ctempl_superscript::make_node, 1, 0, 0, {0, 0, 5, 8}, 10},
      // Prescript before a template: its middle is held at the base's middle
      // (10) when the rule would lift it higher.
      {"left sub middle", ctempl_lsubscript::make_node, 0, 0, -20, {0, 6, 5, 14}, 14},
  };
  for (const tcase& c : cases) {
    SCOPED_TRACE(c.name);
    set_spacing(script_align_tolerance, c.tolerance);
    set_spacing(template_subscript_adjust, c.sub_adjust);
    ceq_ptr row;
    ceq* t = c.make();
    const bool prescript = t->subtype >= 18;
    row_with(row, t, template_base(), !prescript);
    set_mode(t, c.mode);
    lay_out(t);
    EXPECT_EQ(R::of(t->child), c.script);
    EXPECT_EQ(t->baseline, c.baseline);
  }
  // Automatic placement after any other base measures its ink as after a
  // template (it is not left unplaced).
  set_spacing(template_subscript_adjust, 0);
  ceq_ptr row;
  ceq* t = row_with(row, ctempl_subscript::make_node(), box_base());
  lay_out(t);
  EXPECT_EQ(R::of(t->child), (R{0, 14, 5, 22}));
  EXPECT_EQ(t->baseline, 14);
}

TEST_F(ScriptTemplateTest, WithoutABase) {
  ceq_ptr row1;
  ceq* sub = row_with(row1, ctempl_subscript::make_node(), nullptr);
  lay_out(sub);
  // Dropped from the row's baseline (0); the box centred on the 9 + 3 font.
  EXPECT_EQ(R::of(sub->child), (R{0, -4, 5, 4}));
  EXPECT_EQ(sub->baseline, 5);

  ceq_ptr row2;
  ceq* sup = row_with(row2, ctempl_superscript::make_node(), nullptr);
  lay_out(sup);
  // Baseline 85 % of 12 down.
  EXPECT_EQ(R::of(sup->child), (R{0, 0, 5, 8}));
  EXPECT_EQ(sup->baseline, 10);

  ceq_ptr row3;
  ceq* pair = row_with(row3, ctempl_subscript_superscript::make_node(), nullptr);
  lay_out(pair);
  // The subscript one point below the superscript's ink.
  EXPECT_EQ(R::of(pair->child), (R{0, 9, 5, 17}));
  EXPECT_EQ(R::of(pair->child->next), (R{0, 0, 5, 8}));
  EXPECT_EQ(pair->baseline, 10);
}

TEST_F(ScriptTemplateTest, PairAfterACharacterIsPushedApartAndKerned) {
  // Superscript at -1, subscript at 5: their inks overlap by 2, so each
  // gives way by half the shortfall of 3 (-1 and +1). The "L" moves its
  // superscript 1.5 pt left (cut to 1); both then shift right to start at 0.
  ceq_ptr row;
  ceq* t = row_with(row, ctempl_subscript_superscript::make_node(), char_base('L'));
  lay_out(t);
  EXPECT_EQ(R::of(t->child->next), (R{0, 0, 5, 8}));
  EXPECT_EQ(R::of(t->child), (R{1, 8, 6, 16}));
  EXPECT_EQ(t->baseline, 11);
}

TEST_F(ScriptTemplateTest, PrescriptsLayTheirBaseOutFirstAndEndNextToIt) {
  ceq_ptr row;
  ceq* t = ctempl_lsubscript_lsuperscript::make_node();
  ceq* base = celem_char::make_node(celem_char::plain, 'x');
  row_with(row, t, base, false);
  shape(t->child, 8, 8, 6, 0, 8);  // a wider subscript
  lay_out(t);
  EXPECT_EQ(base->visited, 1);
  EXPECT_TRUE(base->flags & ceq_flag_laid_out);
  EXPECT_GT(base->box.height(), 0);
  // Both scripts end at the same right edge, next to the base.
  EXPECT_EQ(t->child->box.right, t->child->next->box.right);
  EXPECT_EQ(t->child->next->box.left, 3);
}

TEST_F(ScriptTemplateTest, BaseSkipsSpacesAndOtherScripts) {
  ceq_ptr row(in_box(char_base()));
  ceq* x = row->child;
  ceq* space = ceq::create(ceq_kind_space, 0, 0);
  ceq* sub = ctempl_subscript::make_node();
  ceq* sup = ctempl_superscript::make_node();
  insert_after(x, space);
  insert_after(space, sub);
  insert_after(sub, sup);
  EXPECT_EQ(script_placement::find_base(sup, false), x);
  EXPECT_EQ(script_placement::find_base(sub, false), x);
  EXPECT_EQ(script_placement::find_base(x, true), nullptr);
  EXPECT_EQ(script_placement::find_base(space, true), nullptr);  // only scripts after
  ceq* pre = ctempl_lsubscript::make_node();
  insert_before(x, pre);
  EXPECT_EQ(script_placement::find_base(pre, true), x);
  EXPECT_EQ(script_placement::find_base(pre, false), nullptr);
}

TEST_F(ScriptTemplateTest, NativeTextRoundTripsAndRefusals) {
  const char* texts[] = {
      "\\T(16){\\B{\\C(a)}}",
      "\\T(16,3){\\B{\\C(a)}}",
      "\\T(17,5,12){\\B{\\C(a)}}",
      "\\T(15,5,0){\\B{\\C(a)}\\B{\\C(b)}}",
      "\\T(20,5,-7){\\B{\\C(a)}}",
      "\\T(18,2){\\B{\\C(a)}\\B{\\C(b)}}",
  };
  for (const char* text : texts) {
    ceq_ptr row = read_content(in_root(text));
    ASSERT_TRUE(row) << text;
    EXPECT_EQ(write_children(row.get()), text);
  }
  // Mode 5 without a value reads as shift 0 and writes it.
  ceq_ptr row = read_content(in_root("\\T(17,5){\\B{\\C(a)}}"));
  ASSERT_TRUE(row);
  EXPECT_EQ(write_children(row.get()), "\\T(17,5,0){\\B{\\C(a)}}");
  // Read script boxes are box subtype 1 one level down; a made superscript's is 2.
  EXPECT_EQ(row->child->child->subtype, 1);
  EXPECT_EQ(row->child->child->level, 1);
  ceq_ptr made(ctempl_superscript::make_node());
  EXPECT_EQ(made->child->subtype, 2);

  const int64_t live = ceq::live_count();
  const char* bad[] = {
      "\\T(16,x){\\B{\\C(a)}}",            // mode not a number
      "\\T(15){\\B{\\C(a)}}",              // second script missing
      "\\T(17){\\V(23)}",                  // a glyph where a box belongs
      "\\T(16){\\B{\\C(a)}\\B{\\C(b)}}",   // one box too many
  };
  for (const char* text : bad) EXPECT_FALSE(read_content(in_root(text))) << text;
  EXPECT_EQ(ceq::live_count(), live);
}

TEST_F(ScriptTemplateTest, SizeLevelTakesTheNextScriptLevel) {
  ceq_ptr t(ctempl_subscript_superscript::make_node());
  const ceqn_element* e = get_node_element(t.get());
  e->set_size_level(t.get(), 1);
  EXPECT_EQ(t->child->level, 2);
  EXPECT_EQ(t->child->next->level, 2);
  e->set_size_level(t.get(), 2);
  EXPECT_EQ(t->child->level, 10);
  EXPECT_EQ(e->left_spacing_class(), 0);
  EXPECT_EQ(e->right_spacing_class(), 8);
  EXPECT_EQ(get_template_element(18)->left_spacing_class(), 8);
}

}  // namespace
