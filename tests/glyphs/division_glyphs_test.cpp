// Long-division and angle-division signs: sizing around the dividend,
// drawing of bar, bracket and slant, native text.
#include <gtest/gtest.h>

#include "core/model/ceqn_kind_table.h"
#include "glyphs/cvariable_angle_division.h"
#include "glyphs/cvariable_angle_division_variable.h"
#include "glyphs/cvariable_division.h"
#include "glyphs/cvariable_rdivision.h"
#include "core/base/myfont.h"
#include "platform/fonts/font_service.h"
#include "tests/glyphs/line_glyph_fixture.h"

namespace {

using vq::platform::dc_op;
using vq::platform::ipoint;
using pts = std::vector<ipoint>;

// 12 pt at zoom 100: bar thickness (spacing 7, 0.35 pt) 1, gap (spacing 6,
// 15 %) 1.8, one point 1 unit.
class DivisionGlyphs : public LineGlyphTest {
 protected:
  ceq_ptr dividend(int32_t kind = ceq_kind_box) {
    ceq_ptr d(ceq::create(kind, 0, 0));
    d->box.set(10, 5, 40, 25);  // 30 wide, 20 high
    return d;
  }
};

TEST_F(DivisionGlyphs, DivisionSpansTheDividendAndItsFirstLine) {
  ceq* sign = cvariable_division::make_node();
  ceq_ptr t = parent_of(sign, 13);
  ceq_ptr d = dividend();
  cvariable_division::instance.stretch_to(doc, sign, d.get(), 3, 2);
  // left = 10 - gap 1 - lead 2 - 1; right = left + 1 + 30 + 2 + 2;
  // bottom = top 3 + bar 1 + 1 + 20 + 1.
  EXPECT_EQ(sign->box.left, 6);
  EXPECT_EQ(sign->box.top, 3);
  EXPECT_EQ(sign->box.right, 41);
  EXPECT_EQ(sign->box.bottom, 26);
  EXPECT_EQ(sign->extent.right, 35);
  EXPECT_EQ(sign->extent.bottom, 23);
  EXPECT_EQ(sign->value, 1);

  ceq_ptr lines = dividend(ceq_kind_multibox);
  ceq* first = ceq::create(ceq_kind_box, 0, 0);
  first->box.set(0, 0, 30, 8);
  lines->child = first;
  first->parent = lines.get();
  cvariable_division::instance.stretch_to(doc, sign, lines.get(), 3, 2);
  EXPECT_EQ(sign->box.bottom, 14);  // only the first line is under the bar
}

TEST_F(DivisionGlyphs, BoldBarIsThicker) {
  doc.zoom = 1000;  // spacing 7 is 3.5 units: 3, bold 3 x 1.2 = 3.6 -> 4
  ceq_ptr d = dividend();
  for (bool bold : {false, true}) {
    ceq* sign = cvariable_division::make_node();
    sign->font.face_flags = bold ? 1 : 0;
    ceq_ptr t = parent_of(sign, 13);
    cvariable_division::instance.stretch_to(doc, sign, d.get(), 0, 0);
    EXPECT_EQ(sign->value, bold ? 4 : 3);
  }
}

TEST_F(DivisionGlyphs, RightToLeftDivision) {
  ceq* sign = cvariable_rdivision::make_node();
  ceq_ptr t = parent_of(sign, 54);
  ceq_ptr d = dividend();
  cvariable_rdivision::instance.stretch_to(doc, sign, d.get(), 3, 99, 2);
  // gap round(1.8) = 2: left = 10 - 1 - 2 - 2; bottom = height 20 + 1 + bar 1.
  EXPECT_EQ(sign->box.left, 5);
  EXPECT_EQ(sign->box.top, 3);
  EXPECT_EQ(sign->box.right, 42);
  EXPECT_EQ(sign->box.bottom, 22);
  EXPECT_EQ(sign->value, 1);
  ceq_ptr lines = dividend(ceq_kind_multibox);
  cvariable_rdivision::instance.stretch_to(doc, sign, lines.get(), 3, 30, 2);
  EXPECT_EQ(sign->box.bottom, 32);  // from the last line's bottom
  cvariable_rdivision::instance.stretch_to(doc, sign, lines.get(), 3, -5, 2);
  EXPECT_EQ(sign->box.bottom, -3);  // a negative bottom stays a small number
}

TEST_F(DivisionGlyphs, SizingNeedsParentAndDividend) {
  ceq_ptr orphan(cvariable_division::make_node());
  ceq_ptr d = dividend();
  cvariable_division::instance.stretch_to(doc, orphan.get(), d.get(), 3, 2);
  cvariable_rdivision::instance.stretch_to(doc, orphan.get(), d.get(), 3, 0, 2);
  EXPECT_EQ(orphan->box.right, 0);
  ceq* sign = cvariable_division::make_node();
  ceq_ptr t = parent_of(sign, 13);
  cvariable_division::instance.stretch_to(doc, sign, nullptr, 3, 2);
  EXPECT_EQ(sign->box.right, 0);
}

TEST_F(DivisionGlyphs, DrawsBarAndBracket) {
  ceq_ptr sign(cvariable_division::make_node());
  sign->box.set(6, 3, 41, 26);
  sign->value = 2;
  auto s = draw(sign.get());
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s[0].points, (pts{{6, 3}, {41, 3}, {41, 5}, {6, 5}, {6, 3}}));
  bool bracket = false;
  for (const auto& r : last_dc.records()) bracket |= r.op == dc_op::text_out;
  EXPECT_TRUE(bracket);
  EXPECT_EQ(last_dc.text_color(), 0u);  // restored

  s = draw(sign.get(), true);
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s[0].points, (pts{{6, 4}, {41, 4}}));  // along the bar's middle

  ceq_ptr rsign(cvariable_rdivision::make_node());
  rsign->box.set(6, 3, 41, 26);
  rsign->value = 2;
  s = draw(rsign.get());
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s[0].points, (pts{{6, 24}, {41, 24}, {41, 26}, {6, 26}, {6, 24}}));
}

// The bracket, a ")" stretched into the sign's box as wide as its ink less
// one unit: from max(zoom / 1000, 1) units above the bar's lower edge down to
// the bottom, or, right to left, from the top down to max(zoom / 800, 2)
// units below the bar's upper edge. The ")" here is half an em wide: 6 units
// at 12 pt and 100 %, 240 at 4000 %.
TEST_F(DivisionGlyphs, BracketRectangle) {
  face.glyphs[103] = {500, 0, 500, -250, 750};  // "\rparen"
  vq::platform::set_font_service_for_tests(
      std::make_unique<vq::platform::fake_font_engine>(std::vector<vq::platform::fake_face>{face}));
  struct bracket_case {
    bool right_to_left;
    int32_t zoom;
    int32_t left, top, right, bottom;
  };
  const bracket_case cases[] = {
      {false, 100, 6, 3 + 2 - 1, 6 + 6 - 1, 26},
      {false, 4000, 6, 3 + 2 - 4, 6 + 240 - 1, 26},
      {true, 100, 6, 3, 6 + 6 - 1, 26 - 2 + 2},
      {true, 4000, 6, 3, 6 + 240 - 1, 26 - 2 + 5},
  };
  for (const bracket_case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.right_to_left ? "right to left" : "division") << " at " << c.zoom);
    doc.zoom = c.zoom;
    const cvariable_long_division& cls = c.right_to_left
                                             ? static_cast<const cvariable_long_division&>(cvariable_rdivision::instance)
                                             : cvariable_division::instance;
    ceq_ptr sign(c.right_to_left ? cvariable_rdivision::make_node() : cvariable_division::make_node());
    sign->box.set(6, 3, 41, 26);
    sign->value = 2;
    myfont font;
    const myrect r = cls.bracket_rect(doc, sign.get(), font);
    EXPECT_EQ(r.left, c.left);
    EXPECT_EQ(r.top, c.top);
    EXPECT_EQ(r.right, c.right);
    EXPECT_EQ(r.bottom, c.bottom);
  }
}

TEST_F(DivisionGlyphs, AngleDivisionSlantAndFoot) {
  // Spacing 126 is 50 % of the 12 pt size: 6 units of slant run.
  for (int32_t subtype : {55, 56}) {
    ceq_ptr n(subtype == 55 ? cvariable_angle_division::make_node()
                            : cvariable_angle_division_variable::make_node());
    n->box.set(0, 0, 30, 20);
    n->value = 2;
    auto s = draw(n.get());
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].how, "fill_path");
    EXPECT_EQ(s[0].points, (pts{{0, 20}, {30, 20}, {30, 18}, {2, 18}, {8, 0}, {6, 0}, {0, 18}, {0, 20}}));
    s = draw(n.get(), true);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].points, (pts{{6, 0}, {0, 19}, {30, 19}}));
    EXPECT_EQ(pen_widths(last_dc).front(), 2);
  }
}

TEST_F(DivisionGlyphs, NativeTextRoundTrips) {
  const std::string body = "\\V(32)\\V(35)\\V(55)\\V[,,2,,,,,,,](56)";
  ceq_ptr root = read_content("\\B{" + body + "}");
  ASSERT_TRUE(root);
  EXPECT_EQ(write_children(root.get()), body);
}

}  // namespace
