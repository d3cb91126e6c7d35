#include <gtest/gtest.h>

#include "core/model/ceqn_table.h"
#include "editor/ceqn_draw.h"
#include "elements/celem_integral.h"
#include "elements/celem_largeop.h"
#include "elements/celem_widesymbol.h"
#include "platform/dc/recording_dc.h"
#include "tests/elements/element_fixture.h"

namespace {

int text_outs(const vq::platform::recording_dc& dc) {
  int n = 0;
  for (const auto& r : dc.records()) n += r.op == vq::platform::dc_op::text_out;
  return n;
}

}  // namespace

TEST_F(ElementTest, LargeOperatorIsOneUnitNarrowerThanItsSigns) {
  const uint16_t prod = ceqn_table::get_symbol(389).code;
  glyph(prod, 1000, 0, 750, 0, 1000);  // ink 9 x 12, advance 12
  install_fonts();
  struct row {
    int32_t limits, width;
  };
  for (const row& r : {row{1, 8}, row{2, 20}, row{3, 32}}) {
    ceq_ptr box = boxed(celem_largeop::make_node(389, r.limits));
    layout(box->child);
    EXPECT_EQ(box->child->box.width(), r.width) << r.limits;
    EXPECT_EQ(box->child->box.height(), 12);
    // Half the ink above the axis: 12 / 2 + (10 - 11 / 2).
    EXPECT_EQ(box->child->baseline, 11);
  }
}

TEST_F(ElementTest, SumAndIntegralSizesFollowEachDocumentsVariants) {
  glyph(33, 1000, 0, 1000, 0, 1000);  // sum variant 1: 12 wide
  glyph(47, 500, 0, 500, 0, 1000);    // sum variant 2: 6 wide
  glyph(35, 250, 0, 250, 0, 1000);    // integral variant 1: 12 high
  glyph(119, 250, 0, 250, 0, 1500);   // integral variant 2: 18 high
  install_fonts();
  ceqn_editor other;
  other.zoom = 100;
  ASSERT_TRUE(other.set_sum_variant(1));
  ASSERT_TRUE(other.set_integral_variant(2));
  ASSERT_TRUE(doc.set_sum_variant(2));
  ASSERT_TRUE(doc.set_integral_variant(1));

  ceq_ptr sum_here = boxed(celem_largeop::make_node(450, 1));
  ceq_ptr sum_there = boxed(celem_largeop::make_node(450, 1));
  ceq_ptr int_here = boxed(celem_integral::make_node(0, 1));
  ceq_ptr int_there = boxed(celem_integral::make_node(0, 1));
  celem_largeop::instance.layout(doc, sum_here->child);
  celem_largeop::instance.layout(other, sum_there->child);
  celem_integral::instance.layout(doc, int_here->child);
  celem_integral::instance.layout(other, int_there->child);
  EXPECT_EQ(sum_here->child->box.width(), 5);
  EXPECT_EQ(sum_there->child->box.width(), 11);
  EXPECT_EQ(int_here->child->box.height(), 12);
  EXPECT_EQ(int_there->child->box.height(), 18);
}

TEST_F(ElementTest, IntegralIsAtLeastTheIntegralAdvanceWide) {
  glyph(35, 500, 0, 250, 0, 1000);  // narrow ink (3), advance 6
  install_fonts();
  ceq_ptr single = boxed(celem_integral::make_node(0, 1));
  layout(single->child);
  const int32_t w0 = doc.get_integral_advance(single->child);
  ASSERT_GT(w0, 3);
  EXPECT_EQ(single->child->box.width(), w0);
  // Arrowed contours repeat their sign: one sign advance more.
  ceq_ptr twice = boxed(celem_integral::make_node(2, 2));
  layout(twice->child);
  EXPECT_EQ(twice->child->box.width(), w0 + 6);
}

TEST_F(ElementTest, DoubleAndTripleIntegralsAreOneGlyphOfTheFontSet) {
  // The signs "\iint", "\iiint", "\oiint", "\oiiint" in design 1; Termes' own in design 2.
  const uint16_t iint = ceqn_table::get_symbol(224).code;
  const uint16_t oiiint = ceqn_table::get_symbol(344).code;
  glyph(35, 500, 0, 250, 0, 1000);
  glyph(iint, 2000, 0, 1750, 0, 1000);    // ink 21 wide
  glyph(oiiint, 3000, 0, 2750, 0, 1000);  // ink 33 wide
  glyph(109, 2000, 0, 1500, 0, 1000);     // design 2's double sign: ink 18 wide
  install_fonts();
  struct row {
    int32_t design, kind, count;
    uint16_t code;
    int32_t width;
  };
  for (const row& r : {row{1, 0, 2, iint, 21}, row{1, 1, 3, oiiint, 33}, row{2, 0, 2, 109, 18}}) {
    SCOPED_TRACE(testing::Message() << "design " << r.design << " kind " << r.kind << " count " << r.count);
    ASSERT_TRUE(doc.set_integral_variant(r.design));
    ceq_ptr box = boxed(celem_integral::make_node(r.kind, r.count));
    layout(box->child);
    EXPECT_EQ(box->child->box.width(), r.width);
    vq::platform::recording_dc dc;
    ceqn_draw renderer;
    celem_integral::instance.draw(dc, renderer, doc, box->child);
    // One glyph, the contour's ring in it: no ellipse.
    ASSERT_EQ(text_outs(dc), 1);
    for (const auto& rec : dc.records()) {
      EXPECT_NE(rec.op, vq::platform::dc_op::ellipse);
      if (rec.op == vq::platform::dc_op::text_out) EXPECT_EQ(rec.args[2], r.code);
    }
  }
}

TEST_F(ElementTest, OperatorsDrawEachSignOneAdvanceApart) {
  const uint16_t prod = ceqn_table::get_symbol(389).code;
  glyph(prod, 1000, 0, 750, 0, 1000);
  install_fonts();
  ceq_ptr box = boxed(celem_largeop::make_node(389, 3));
  layout(box->child);
  vq::platform::recording_dc dc;
  ceqn_draw renderer;
  celem_largeop::instance.draw(dc, renderer, doc, box->child);
  std::vector<int64_t> xs;
  for (const auto& r : dc.records())
    if (r.op == vq::platform::dc_op::text_out) xs.push_back(r.args[0]);
  EXPECT_EQ(xs, (std::vector<int64_t>{0, 12, 24}));
}

TEST_F(ElementTest, ContourIntegralDrawsARingOverItsSigns) {
  glyph(35, 500, 0, 500, 0, 1000);
  install_fonts();
  ceq_ptr box = boxed(celem_integral::make_node(1, 1));
  layout(box->child);
  vq::platform::recording_dc dc;
  ceqn_draw renderer;
  celem_integral::instance.draw(dc, renderer, doc, box->child);
  EXPECT_EQ(text_outs(dc), 1);
  const int32_t h = doc.get_integral_advance(box->child);
  bool ring = false;
  for (const auto& r : dc.records()) {
    if (r.op != vq::platform::dc_op::ellipse) continue;
    ring = true;
    EXPECT_EQ(r.args[2] - r.args[0], h);
    EXPECT_EQ(r.args[3] - r.args[1], h);
  }
  EXPECT_TRUE(ring);
}

// A sign narrower than the ring (so the box is the ring's width) stands in
// the middle of its box, and the ring on its stem: the ink's middle.
TEST_F(ElementTest, ContourRingIsCentredOnANarrowSign) {
  glyph(35, 2000, 0, 1000, 0, 2000);  // ink 12 wide, advance 24
  install_fonts();
  for (const int32_t kind : {1, 2, 3}) {
    SCOPED_TRACE(kind);
    ceq_ptr box = boxed(celem_integral::make_node(kind, 1));
    layout(box->child);
    const ceq* sign = box->child;
    ASSERT_EQ(sign->box.width(), doc.get_integral_advance(sign));
    ASSERT_GT(sign->box.width(), sign->font.ink.width() + 4);
    vq::platform::recording_dc dc;
    ceqn_draw renderer;
    celem_integral::instance.draw(dc, renderer, doc, box->child);
    int64_t ink_middle = -1;
    int64_t ring_middle = -1;
    for (const auto& r : dc.records()) {
      if (r.op == vq::platform::dc_op::text_out && ink_middle < 0) {
        ink_middle = r.args[0] + sign->font.bearing + sign->font.ink.width() / 2;
      }
      if (r.op == vq::platform::dc_op::ellipse) ring_middle = (r.args[0] + r.args[2]) / 2;
    }
    ASSERT_GE(ink_middle, 0);
    // The arrowed rings are glyphs drawn in the ring's rectangle, centred on the box.
    EXPECT_NEAR(ink_middle, (sign->box.left + sign->box.right) / 2, 1);
    if (kind == 1) EXPECT_NEAR(ring_middle, ink_middle, 1);
  }
}

TEST_F(ElementTest, WideSymbolSitsOnItsInkBottom) {
  const uint16_t hat = ceqn_table::get_symbol(523).code;
  glyph(hat, 1000, 0, 1000, 500, 750);  // 12 x 3
  install_fonts();
  ceq_ptr box = boxed(celem_widesymbol::make_node(523));
  layout(box->child);
  EXPECT_EQ(box->child->box.width(), 12);
  EXPECT_EQ(box->child->box.height(), 3);
  EXPECT_EQ(box->child->baseline, 3);
}

// Level, size and bold that the format commands give a sign (operator,
// integral, wide symbol) come back from
// its attribute block; texts without them read as they always did.
TEST_F(ElementTest, SignsReadTheirFormat) {
  constexpr uint32_t k_format = ceq_flag_level | ceq_flag_size | ceq_flag_face_flags;
  struct row {
    const char* body;
    int32_t level;
    uint32_t flags;  // of k_format
    float size;
    int32_t face;
  };
  const row rows[] = {
      {"\\L(450,1)", 0, 0, 0, 0},
      {"\\L[1,2,,,,,,,3,](450,1)", 0, 0, 0, 0},
      {"\\L[,,4,,,,036,2,,](450,1)", 4, k_format, 36, 1},
      {"\\L[,,,,,,,1,,](450,1)", 0, 0, 0, 0},  // plain: the sign's own face anyway
      {"\\L[,,,,,,000,,,](450,1)", 0, 0, 0, 0},  // no size
      {"\\I[,,8,,,,,2,,](0,1)", 3, ceq_flag_level | ceq_flag_face_flags, 0, 1},
      {"\\I[,,9,,,,020,,,](1,2)", 4, ceq_flag_level | ceq_flag_size, 20, 0},
      {"\\I[,,0,,,,,,,](1,1)", 0, ceq_flag_level, 0, 0},
      {"\\VS[,,2,,,,030,2,,](523)", 2, k_format, 30, 1},
      {"\\VS[,,,,,,018,,,](524)", 0, ceq_flag_size, 18, 0},
      {"\\VS[,,,,,,,2,,](523)", 0, ceq_flag_face_flags, 0, 1},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.body);
    ceq_ptr root = read_content(std::string("\\B{") + r.body + "}");
    ASSERT_TRUE(root);
    const ceq* n = root->child;
    ASSERT_TRUE(n);
    EXPECT_EQ(n->level, r.level);
    EXPECT_EQ(n->flags & k_format, r.flags);
    EXPECT_EQ(n->font.size, r.size);
    EXPECT_EQ(n->font.face_flags, r.face);
  }
}

TEST_F(ElementTest, OperatorSizeReadBackChangesItsLayout) {
  const uint16_t prod = ceqn_table::get_symbol(389).code;
  glyph(prod, 1000, 0, 750, 0, 1000);  // ink 9 x 12 at 12 pt
  install_fonts();
  ceq_ptr plain = read_content("\\B{\\L(389,1)}");
  ceq_ptr sized = read_content("\\B{\\L[,,,,,,024,,,](389,1)}");
  ASSERT_TRUE(plain && sized);
  layout(plain->child);
  layout(sized->child);
  EXPECT_EQ(plain->child->box.width(), 8);
  EXPECT_EQ(sized->child->box.width(), 17);
  EXPECT_EQ(sized->child->box.height(), 24);
}
