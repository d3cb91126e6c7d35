// Advances next to templates: script kerning after a letter, the gap table
// after an operator, a subscript followed by a superscript, framed boxes.
// The templates are bare nodes with a set box: only their subtype, box and
// slots matter to the advance of their neighbours.
#include <gtest/gtest.h>

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_boxstyle.h"
#include "elements/celem_box.h"
#include "tests/layout/layout_fixture.h"

namespace vq::test {
namespace {

using template_pairs = layout_test;

// A template of the subtype, 30 wide and 50 tall, appended to the row.
ceq* add_template(ceq* box, int32_t subtype, int32_t width = 30) {
  ceq* t = ceq::create(ceq_kind_template, subtype, 0);
  t->box.set(0, 0, width, 50);
  append_siblings(box->child, t);
  return t;
}

// Superscript before gap: 5 % of 10 pt at zoom 1000 % = 5. An italic "L"
// kerns its superscript by 1 pt of the full size (10 units at this size).
TEST_F(template_pairs, CharacterBeforeScript) {
  struct case_row {
    const char* letter;
    int32_t subtype;
    int32_t advance;
  };
  // clang-format off
  const case_row cases[] = {
      {"x", 17, 50},  // advance 50 - bearing 5 + superscript gap 5
      {"L", 17, 40},  // the same less the italic kerning 10
      {"x", 16, 45},  // subscript gap 5 less the italic subscript kerning 0.5 pt (5)
      {"+", 17, 55},  // a unary sign: gap_table[2][0], "1 pt" = 10
      {"x", 6,  58},  // a fraction (class 8): gap_table[0][8], eighth em 12.5 -> 13
  };
  // clang-format on
  for (const case_row& c : cases) {
    SCOPED_TRACE(testing::Message() << c.letter << " before " << c.subtype);
    ceq* box = make_row(c.letter);
    doc.relayout(box);
    ceq* t = add_template(box, c.subtype);
    EXPECT_EQ(celem_box::pair_advance(&doc, box->child, t), c.advance);
  }
}

TEST_F(template_pairs, ScriptBeforeCharacterAndScriptPairs) {
  ceq* box = make_row("x");
  doc.relayout(box);
  ceq* x = box->child;
  // Superscript after gap 10 % = 10: x's bearing 5 + width 30 + 10.
  ceq* sup = ceq::create(ceq_kind_template, 17, 0);
  sup->box.set(0, 0, 30, 50);
  insert_before(x, sup);
  EXPECT_EQ(celem_box::pair_advance(&doc, sup, x), 45);

  // Subscript then superscript: width + sub_super_gap (-5 % = -5, rounded -4).
  ceq* sub = add_template(box, 16, 30);
  ceq* sup2 = add_template(box, 17, 30);
  EXPECT_EQ(celem_box::pair_advance(&doc, sub, sup2), 26);
  sub->box.set(0, 0, 3, 50);  // combined advance below 0: 0
  EXPECT_EQ(celem_box::pair_advance(&doc, sub, sup2), 0);
}

TEST_F(template_pairs, FramedBoxesTouch) {
  ceq* box = make_row("x");
  ceq* first = add_template(box, 57, 40);
  ceq* second = add_template(box, 57, 40);
  for (ceq* t : {first, second}) {
    ceq* slot = celem_box::make_node(0, 0);
    ceq* frame = ceq::create(ceq_kind_variable, 38, 0);
    auto* style = new cinfo_boxstyle;
    style->style = 3;
    frame->info = style;
    set_children(t, slot);
    append_siblings(slot, frame);
  }
  EXPECT_EQ(celem_box::pair_advance(&doc, first, second), 40);
  static_cast<cinfo_boxstyle*>(first->child->next->info)->style = 7;  // a circle: the gap table
  EXPECT_GT(celem_box::pair_advance(&doc, first, second), 40);
}

}  // namespace
}  // namespace vq::test
