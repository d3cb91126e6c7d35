// Gap lookup, space widths, node fonts and the union of children's ink.
#include <gtest/gtest.h>

#include <string>

#include "core/layout/node_measures.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_largeop.h"
#include "elements/celem_box.h"
#include "elements/celem_char.h"
#include "tests/layout/layout_fixture.h"

namespace vq::test {
namespace {

using measures = layout_test;

std::string font_of(const ceqn& doc, const ceq* node) {
  mystring name;
  doc.get_node_font_name(node, name);
  return std::string(name.data() ? name.data() : "", name.length());
}

TEST_F(measures, GapLookup) {
  EXPECT_EQ(ceqn::get_gap(nullptr, 0, 3, 0), 0);
  EXPECT_EQ(ceqn::get_gap(&doc, 0, 3, 0), 8);
  EXPECT_EQ(ceqn::get_gap(&doc, 9, 1, 0), 7);   // letter counts as ordinary: [0][1]
  doc.gap_table[11][10] = option_letter_digit;
  EXPECT_EQ(ceqn::get_gap(&doc, 9, 1, 0), 7);   // [9][1]
  EXPECT_EQ(ceqn::get_gap(&doc, 11, 0, 0), 2);  // around function names
  // With the default table rows 9 and 10 equal row 0: a changed cell shows
  // whether letters keep their own class.
  doc.gap_table[9][0] = 5;
  EXPECT_EQ(ceqn::get_gap(&doc, 9, 0, 0), 5);
  doc.gap_table[11][10] = 0;
  EXPECT_EQ(ceqn::get_gap(&doc, 9, 0, 0), 0);   // [0][0]
  EXPECT_EQ(ceqn::get_gap(&doc, 12, 0, 0), 0);  // outside the table
}

// Cells (11,2)..(11,9) switch the gaps of levels 0..7 off; levels 8..10
// have no cell and keep their gaps whatever the option word and the variant
// settings after the table hold.
TEST_F(measures, PerLevelNoGapSwitch) {
  doc.gap_table[11][2 + 1] = 1;  // level 1 off
  doc.gap_table[11][10] = 1;     // option word exactly 1
  doc.integral_variant = 1;
  doc.sum_variant = 1;
  for (int32_t level = 0; level <= 10; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(ceqn::get_gap(&doc, 0, 3, level), level == 1 ? 0 : 8);
  }
}

TEST_F(measures, SpaceWidths) {
  struct width_case {
    int32_t zoom;
    int32_t type;
    float size;
    float width;
  };
  // clang-format off
  const width_case cases[] = {
      {50,   1,  10.0f, 1.0f},    // at least one unit
      {300,  1,  10.0f, 3.0f},
      {100,  23, 10.0f, 1.0f},    // half a point, at least 1
      {100,  9,  13.0f, 2.0f},    // ceil(13 / 8)
      {100,  14, 13.0f, 13.0f},
      {1000, 6,  100.0f, 100.0f}, // one em: the ink of "M"
      {1000, 8,  100.0f, 25.0f},
      {1000, 7,  100.0f, 12.5f},
      {1000, 5,  100.0f, 25.0f},  // the space glyph advances a quarter em
      {1000, 28, 100.0f, 40.0f},  // ink of "n"
      {100,  31, 10.0f, -1.0f},
      {100,  40, 10.0f, 0.0f},    // unknown types are 0
      {100,  -1, 10.0f, 0.0f},
  };
  // clang-format on
  for (const width_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " zoom " << c.zoom);
    doc.zoom = c.zoom;
    EXPECT_FLOAT_EQ(doc.space_width(c.type, c.size), c.width);
  }
}

// A style index past the table at script levels keeps its row in the group
// of the level instead of reading beyond the 33 styles.
TEST_F(measures, NodeFontNames) {
  ceq* box = make_row("a");
  ceq* a = box->child;
  doc.get_style(13).name = "Script Variables";
  doc.get_style(14).name = "Script Greek";
  doc.get_style(18).name = "Script Text";
  a->level = 1;
  a->style = 2;
  EXPECT_EQ(font_of(doc, a), "Script Variables");
  a->style = 25;  // 11 + 25 would be 36: row 3 of the script group
  EXPECT_EQ(font_of(doc, a), "Script Greek");
  a->style = 13;  // an explicit script-group style keeps its row too
  EXPECT_EQ(font_of(doc, a), "Script Variables");
  a->level = 0;
  a->style = 14;  // at full size the style index is used as given
  EXPECT_EQ(font_of(doc, a), "Script Greek");
  a->level = 1;
  a->value = 200;  // beyond ASCII: the text style of the group
  EXPECT_EQ(font_of(doc, a), "Script Text");
  a->value = 'a';
  a->style = 36;
  EXPECT_EQ(font_of(doc, a), "Arial");
  a->style = 37;  // monospace: the typewriter face of the program's set
  EXPECT_EQ(font_of(doc, a), "VQMono");
  EXPECT_EQ(font_of(doc, nullptr), "VQCenturyNew");  // font name 3
}

// The sum sign is measured in the font slot of this document's sum variant;
// another document's setting does not leak in.
TEST_F(measures, SumVariantPerDocument) {
  ceq* op = ceq::create(ceq_kind_largeop, 0, 450);
  auto* info = new cinfo_largeop;
  info->symbol = 450;
  op->info = info;
  ceqn other;
  other.set_sum_variant(5);  // a row in font slot 4
  doc.set_sum_variant(2);    // font slot 9
  EXPECT_EQ(font_of(doc, op), "VQVariable2");
  EXPECT_EQ(font_of(other, op), "VQCenturyOldGreek");
  delete op;
}

TEST_F(measures, ExtentIncludesInkAboveTheOrigin) {
  ceq* box = make_row("ab");
  ceq* a = box->child;
  ceq* b = a->next;
  a->box.set(0, 0, 10, 20);
  a->extent.set(0, 4, 10, 18);
  b->box.set(10, 5, 20, 25);
  b->extent.set(0, -8, 10, 15);  // ink 3 units above the parent's origin
  update_extent_from_children(box);
  EXPECT_TRUE(box->extent.equals_rect(myrect(0, -3, 20, 20)));
  update_box_from_children(box);
  EXPECT_TRUE(box->box.equals_rect(myrect(0, 0, 20, 25)));
}

TEST_F(measures, ContextSpaceTypes) {
  ceq* box = make_row("a");
  EXPECT_EQ(get_context_space_type(box->child), 7);
  box->child->level = 2;
  EXPECT_EQ(get_context_space_type(box->child), 8);
  EXPECT_EQ(get_fraction_space_type(box->child), 7);
  EXPECT_EQ(get_fraction_space_type(nullptr), 7);
}

// Over-bar templates (44, 46) in a row: the highest line wins when no other
// child's ink reaches above the templates' ink.
TEST_F(measures, OverlineTopOfARow) {
  ceq* box = make_row("a");
  ceq* a = box->child;
  a->box.set(0, 10, 10, 40);
  a->extent.set(0, 5, 10, 30);  // ink top 15
  auto add_bar = [&](int32_t subtype, int32_t top, int32_t ink_top, int32_t line_baseline) {
    ceq* t = ceq::create(ceq_kind_template, subtype, 0);
    t->box.set(0, top, 20, top + 40);
    t->extent.set(0, ink_top, 20, 40);
    ceq* slot = celem_box::make_node(0, 0);
    ceq* line = ceq::create(ceq_kind_variable, 23, 0);
    line->box.set(0, 2, 20, 4);
    line->baseline = line_baseline;
    set_children(t, slot);
    append_siblings(slot, line);
    append_siblings(box->child, t);
    return t;
  };
  int32_t y = 0;
  EXPECT_FALSE(doc.find_overline_top(box, y));  // no bar template
  add_bar(44, 5, 0, 1);                          // line at 1 + 2 + 5 = 8, ink top 5
  ASSERT_TRUE(doc.find_overline_top(box, y));
  EXPECT_EQ(y, 8);
  add_bar(46, 0, 2, 1);  // line at 3, ink top 2
  ASSERT_TRUE(doc.find_overline_top(box, y));
  EXPECT_EQ(y, 3);
  a->extent.top = -20;  // the letter's ink now reaches above the bars
  EXPECT_FALSE(doc.find_overline_top(box, y));
  EXPECT_FALSE(doc.find_underline_bottom(box, y));  // no under templates
  EXPECT_FALSE(doc.find_overline_top(a, y));        // not a box
}

}  // namespace
}  // namespace vq::test
