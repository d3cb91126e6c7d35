// Braces, brackets and parentheses over and under, and the wide tilde and hat.
#include <gtest/gtest.h>

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceqn_table.h"
#include "core/model/cinfo_stretch.h"
#include "glyphs/cvariable_overbrace.h"
#include "glyphs/cvariable_overbracket.h"
#include "glyphs/cvariable_overtilde.h"
#include "glyphs/cvariable_underbrace.h"
#include "glyphs/cvariable_underbracket.h"
#include "tests/glyphs/stretch_glyph_fixture.h"

namespace {

class HBraceTest : public StretchGlyphTest {
 protected:
  void SetUp() override {
    StretchGlyphTest::SetUp();
    spacing(68, 0);  // the widest variant decides
  }
  // Sizes the glyph over (or under) a content box `width` wide.
  ceq_ptr size(const cvariable_hbrace& kind, ceq* glyph, int32_t width) {
    ceq* c = content(width, 50, 40, 0, 50);
    c->next = glyph;
    glyph->prev = c;
    ceq_ptr t = owner(c, 46, 0);
    kind.stretch_to(doc, glyph, c);
    return t;
  }
  static const cinfo_stretch* stretch_of(const ceq* g) { return node_info_as<cinfo_stretch>(g); }
};

TEST_F(HBraceTest, NarrowContentTakesTheWidestFittingVariant) {
  // "\overbracket" (slot 13, codes 113..122): widths 50 + 10 i, ink 10..40.
  for (int32_t i = 0; i <= 9; ++i) glyph(static_cast<uint16_t>(113 + i), 60, 0, 50 + 10 * i, 10, 40);
  ceq* g = cvariable_overbracket::make_node();
  ceq_ptr t = size(cvariable_overbracket::instance, g, 120);
  EXPECT_EQ(stretch_of(g)->whole_glyph, 1);
  EXPECT_EQ(stretch_of(g)->variant, 7);  // 120 lies between 115 and 125
  EXPECT_EQ(g->font.code, 120);
  EXPECT_EQ(g->box.width(), 120);
  EXPECT_EQ(g->box.height(), 30);
  EXPECT_EQ(g->baseline, 30);  // over: at the box bottom
  EXPECT_EQ(g->extent.bottom, 30);
  draw(g);
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0].code, 120);
}

TEST_F(HBraceTest, UnderMembersPutTheBaselineAtTheGlyphsOwnBaseline) {
  // "\underbracket" (slot 13, codes 123..132): ink 10 below to 40 above the baseline.
  for (int32_t i = 0; i <= 9; ++i) glyph(static_cast<uint16_t>(123 + i), 60, 0, 50, -10, 40);
  ceq* g = cvariable_underbracket::make_node();
  ceq_ptr t = size(cvariable_underbracket::instance, g, 120);
  EXPECT_EQ(g->box.height(), 50);
  EXPECT_EQ(g->baseline, 40);
}

TEST_F(HBraceTest, LongContentIsBuiltFromPieces) {
  // Overbrace: left 78 (ink 20 below to 30 above), middle 77 (up to 60).
  glyph(78, 50, 0, 50, -20, 30);
  glyph(77, 50, 0, 50, 0, 60);
  ceq* g = cvariable_overbrace::make_node();
  ceq_ptr t = size(cvariable_overbrace::instance, g, 400);
  EXPECT_EQ(stretch_of(g)->whole_glyph, 0);
  EXPECT_EQ(g->font.code, 78);       // the left piece
  EXPECT_EQ(g->box.height(), 80);    // middle top 60 down to the left piece's ink bottom -20
  EXPECT_EQ(g->baseline, 60);
  draw(g);
  // left, middle, right, and four extenders (50 wide, stepping 40) in each 145-unit gap
  EXPECT_EQ(texts().size(), 3u + 4u + 4u);
}

TEST_F(HBraceTest, UnderMembersBuiltFromPiecesMeasureVariantZero) {
  glyph(123, 60, 0, 50, -10, 40);  // "\underbracket" variant 0
  ceq* g = cvariable_underbracket::make_node();
  ceq_ptr t = size(cvariable_underbracket::instance, g, 400);
  EXPECT_EQ(stretch_of(g)->whole_glyph, 0);
  EXPECT_EQ(g->font.code, 123);
  EXPECT_EQ(g->box.height(), 50);
  EXPECT_EQ(g->baseline, 40);
}

// At a size of fractional points the under-brace is measured at the size
// it is drawn at, as the other members: 10.95 pt at zoom 1000 is 109 whole
// units, where the points cut to 10 first would give 100.
TEST_F(HBraceTest, UnderbraceMeasuresAtItsWholeDeviceSize) {
  doc.get_size_entry(0) = cunit(cunit::points, 10.95f);
  for (int32_t symbol : {478, 483}) {  // "\\underbrace", "\\underbracket"
    const uint16_t first = ceqn_table::get_symbol(symbol).code;
    for (int32_t i = 0; i <= 9; ++i) glyph(static_cast<uint16_t>(first + i), 60, 0, 50, -10, 40);
  }
  ceq* brace = cvariable_underbrace::make_node();
  ceq_ptr t1 = size(cvariable_underbrace::instance, brace, 120);
  ceq* bracket = cvariable_underbracket::make_node();
  ceq_ptr t2 = size(cvariable_underbracket::instance, bracket, 120);
  EXPECT_FLOAT_EQ(brace->font.size, 109.0f);
  EXPECT_EQ(brace->box.height(), bracket->box.height());
  EXPECT_EQ(brace->baseline, bracket->baseline);
  EXPECT_GT(brace->box.height(), 50);  // larger than at 100 units
}

TEST_F(HBraceTest, TildeIsAlwaysOneGlyph) {
  ceq* g = cvariable_overtilde::make_node();
  ceq_ptr t = size(cvariable_overtilde::instance, g, 2000);
  EXPECT_EQ(stretch_of(g)->whole_glyph, 1);
  EXPECT_EQ(stretch_of(g)->variant, 9);
  EXPECT_EQ(g->box.width(), 2000);
  draw(g);
  EXPECT_EQ(texts().size(), 1u);
}

TEST_F(HBraceTest, AnotherSubtypeOrMissingContentChangesNothing) {
  ceq* under = cvariable_underbrace::make_node();
  ceq_ptr t = size(cvariable_overbrace::instance, under, 120);
  EXPECT_EQ(under->box.width(), 0);
  EXPECT_EQ(under->box.height(), 0);
  cvariable_underbrace::instance.stretch_to(doc, under, nullptr);
  EXPECT_EQ(under->box.width(), 0);
}

}  // namespace
