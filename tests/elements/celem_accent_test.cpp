/*
 * Checks accents attached to characters in three stages: the symbol a type selects, the box that
 * layout gives it, and the operations that drawing sends to a recording device context. Glyph
 * metrics come from the fixture's fake face, so expected boxes are small whole numbers. A glyph
 * must be defined and the fonts installed before layout, and layout must run before an attached
 * accent is drawn, because drawing starts from the box layout left.
 */
#include <gtest/gtest.h>

#include "core/model/cinfo_accent.h"
#include "core/model/cinfo_char.h"
#include "core/services/metafile_state.h"
#include "editor/ceqn_draw.h"
#include "elements/celem_accent.h"
#include "elements/celem_char.h"
#include "platform/dc/recording_dc.h"
#include "tests/elements/element_fixture.h"

namespace {

using vq::platform::dc_op;

// Pen, brush and text colour selections are dropped so that comparisons cover only the remaining
// operations, in their recorded order.
std::vector<dc_op> ops(const vq::platform::recording_dc& dc) {
  std::vector<dc_op> out;
  for (const auto& r : dc.records())
    if (r.op != dc_op::select_pen && r.op != dc_op::select_brush && r.op != dc_op::set_text_color)
      out.push_back(r.op);
  return out;
}

}  // namespace

TEST_F(ElementTest, AccentTypesChooseTheirGlyphs) {
  struct row {
    int32_t type, symbol;
    bool rule;
  };
  for (const row& r : {row{0, 320, false}, row{1, 290, true}, row{6, 176, false}, row{19, 176, false},
                       row{22, 0, true}, row{23, 0, true}, row{24, 0, true}, row{29, 267, false}}) {
    // Types 6 and 19 share symbol 176 and types 22 to 24 share 0, so the symbol cannot identify
    // the type; type_of has to recover it separately.
    ceq_ptr a(celem_accent::make_node(celem_accent::upper, r.type));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->value, r.symbol) << r.type;
    EXPECT_EQ(celem_accent::is_rule_type(r.type), r.rule) << r.type;
    EXPECT_EQ(celem_accent::type_of(a.get()), r.type);
  }
  // A type this version does not know keeps its number and shows symbol 0.
  for (int32_t type : {30, 1000, -1}) {
    ceq_ptr a(celem_accent::make_node(celem_accent::upper, type));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->value, 0) << type;
    EXPECT_FALSE(celem_accent::is_rule_type(type));
    EXPECT_EQ(celem_accent::type_of(a.get()), type);
  }
}

// Overstrike rules shaped around the ink of a 6 x 6 'x' (extent (0, 4, 6, 10)).
TEST_F(ElementTest, OverstrikeRulesFrameTheInk) {
  glyph('x', 500, 0, 500, 0, 500);
  install_fonts();
  // Type 1 is 1 high and centred in the ink: 4 + (6 - 1) / 2 = 6, so it covers 6 to 7. Type 23
  // stands upright at (6 - 1) / 2 = 2 and runs from 3 to 11, one unit past the ink at both ends.
  struct row {
    int32_t type;
    int32_t l, t, r, b;  // accent box in the character's coordinates before normalising
  };
  // T = 1 (0.38 pt rounded, raised to 1), 1 pt = 1.
  for (const row& r : {row{1, 0, 6, 6, 7}, row{22, 0, 5, 6, 8}, row{23, 2, 3, 3, 11}, row{24, 1, 3, 4, 11}}) {
    ceq_ptr box = boxed(celem_char::make_node(celem_char::plain, 'x'));
    ceq* c = box->child;
    celem_accent::attach_or_delete(celem_accent::make_node(celem_accent::overstrike, r.type), c);
    layout(c);
    const ceq* a = static_cast<cinfo_char*>(c->info)->accents;
    // Undo the normalisation to compare with the ink's own coordinates.
    const int32_t dy = 10 - c->baseline;
    EXPECT_EQ(a->box.left, r.l) << r.type;
    EXPECT_EQ(a->box.top + dy, r.t) << r.type;
    EXPECT_EQ(a->box.right, r.r) << r.type;
    EXPECT_EQ(a->box.bottom + dy, r.b) << r.type;
  }
}

TEST_F(ElementTest, RuleAccentIsFilledOnScreenAndALineInAMetafile) {
  ceq* a = celem_accent::make_node(4, 23);
  a->box.set(2, 3, 8, 5);
  vq::platform::recording_dc screen;
  celem_accent::draw_one(screen, doc, a, 10, 20);
  // Only the kinds of operation are compared here, not the rectangle's coordinates.
  EXPECT_EQ(ops(screen), (std::vector<dc_op>{dc_op::begin_path, dc_op::rectangle, dc_op::end_path,
                                             dc_op::fill_path}));
  {
    // The drawing arguments stay the same; only this scope switches the output to a line. Box left
    // 2 and top 3 at origin (10, 20) give (12, 23), and right 8 gives 18.
    metafile_drawing_scope metafile;
    vq::platform::recording_dc pic;
    celem_accent::draw_one(pic, doc, a, 10, 20);
    std::vector<std::string> lines;
    for (const auto& r : pic.records())
      if (r.op == dc_op::move_to || r.op == dc_op::line_to) lines.push_back(r.to_string());
    EXPECT_EQ(lines, (std::vector<std::string>{"move_to 12 23", "line_to 18 23"}));  // the top edge
  }
  // This accent was never attached to a character, so the test must free it itself.
  delete_node_tree(a);
}

TEST_F(ElementTest, NudgedAccentIsDrawnDisplacedAndLeftInPlace) {
  const uint16_t code = 'Q';
  glyph(code, 500, 0, 500, 0, 500);
  install_fonts();
  ceq_ptr box = boxed(celem_char::make_node(celem_char::plain, 'x'));
  ceq* c = box->child;
  ceq* a = celem_accent::make_node(celem_accent::upper, 2);
  celem_accent::attach_or_delete(a, c);
  layout(c);
  a->font.bearing = 0;
  const myrect before = a->box;
  ceqn_draw renderer;
  vq::platform::recording_dc plain_dc;
  // Set after layout, so the shift can only come from drawing; the unchanged box checked below
  // shows that it is not added to the stored position.
  celem_accent::instance.draw(plain_dc, renderer, doc, c);
  // 2 pt right, 3 pt up: at 100 % +2 and -3 units, rounded as x + 0.5 cut: 2 and -2.
  a->nudge.set(64, -96);
  vq::platform::recording_dc nudged_dc;
  celem_accent::instance.draw(nudged_dc, renderer, doc, c);
  auto text_at = [](const vq::platform::recording_dc& dc) {
    for (const auto& r : dc.records())
      if (r.op == dc_op::text_out) return std::pair<int64_t, int64_t>(r.args[0], r.args[1]);
    // If nothing was written in either drawing, both positions would be equal and the expected
    // difference of 2 would fail.
    return std::pair<int64_t, int64_t>(-999, -999);
  };
  const auto p0 = text_at(plain_dc);
  const auto p1 = text_at(nudged_dc);
  EXPECT_EQ(p1.first - p0.first, 2);
  EXPECT_EQ(p1.second - p0.second, -2);
  EXPECT_EQ(a->box.left, before.left);
  EXPECT_EQ(a->box.top, before.top);
}
