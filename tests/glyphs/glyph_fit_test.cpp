// Choosing between one stretched font glyph and pieces, and the size variant.
#include <gtest/gtest.h>

#include "core/model/ceq.h"
#include "glyphs/cvariable_lparen.h"
#include "glyphs/glyph_fit.h"
#include "tests/glyphs/stretch_glyph_fixture.h"

namespace {

constexpr int32_t k_lparen = 282;  // slot 12, variants at codes 93..102
constexpr int32_t k_xint = 529;    // slot 15, code 33 (integral setting 1)

class GlyphFitTest : public StretchGlyphTest {
 protected:
  // A left parenthesis glyph of box height h (and width w) at level 0.
  ceq* glyph_of(int32_t h, int32_t w = 50) {
    ceq* g = cvariable_lparen::make_node();
    g->box.set(0, 0, w, h);
    return g;
  }
};

TEST_F(GlyphFitTest, CoversHeightByLevelSizeLimitOrLargestVariant) {
  glyph(102, 50, 0, 50, -40, 200);  // variant 9 of "\lparen": 240 high
  struct row {
    int32_t height;
    float limit_pt;  // spacing 67; 0: the largest variant decides
    bool covers;
  };
  const row rows[] = {
      {99, 0, true},     // lower than the size (100): always one glyph
      {99, 5, true},     // ... even when the limit is lower still
      {249, 25, true},   // limit 250 units
      {250, 25, false},  // the limit must exceed the box
      {239, 0, true},    // the largest variant is taller
      {240, 0, false},   // equal height: pieces (strictly greater)
  };
  for (const row& r : rows) {
    spacing(67, r.limit_pt);
    ceq_ptr g(glyph_of(r.height));
    ceq_ptr t = owner(g.get());
    EXPECT_EQ(glyph_covers_height(doc, g.get(), k_lparen, 9), r.covers) << r.height << " " << r.limit_pt;
    g.release();
  }
  EXPECT_FALSE(glyph_covers_height(doc, nullptr, k_lparen, 9));
}

TEST_F(GlyphFitTest, IntegralSymbolUsesItsOwnLimit) {
  spacing(67, 100);  // fences: 1000 units
  spacing(69, 20);   // integrals: 200 units
  ceq_ptr g(glyph_of(300));
  EXPECT_TRUE(glyph_covers_height(doc, g.get(), k_lparen, 9));
  EXPECT_FALSE(glyph_covers_height(doc, g.get(), k_xint, 9));
}

TEST_F(GlyphFitTest, CoversWidthComparesOneAndAHalfSizes) {
  spacing(68, 0);
  glyph(102, 50, 0, 400, 0, 50);  // widest variant 400
  ceq_ptr narrow(glyph_of(10, 149));
  ceq_ptr wide(glyph_of(10, 150));
  ceq_ptr widest(glyph_of(10, 400));
  EXPECT_TRUE(glyph_covers_width(doc, narrow.get(), k_lparen, 9));   // below 1.5 x 100
  EXPECT_TRUE(glyph_covers_width(doc, wide.get(), k_lparen, 9));     // variant 9 is wider
  EXPECT_FALSE(glyph_covers_width(doc, widest.get(), k_lparen, 9));  // equal: not covered
}

TEST_F(GlyphFitTest, SelectVariantPicksTheNearestAndTheLargerAtMidpoints) {
  for (int32_t i = 0; i <= 9; ++i) glyph(static_cast<uint16_t>(93 + i), 50, 0, 50, 0, 100 + 20 * i);
  struct row {
    int32_t height;
    int32_t variant;
  };
  const row rows[] = {{0, 0}, {109, 0}, {110, 1}, {130, 2}, {269, 8}, {270, 9}, {5000, 9}};
  for (const row& r : rows) {
    ceq_ptr g(glyph_of(r.height));
    EXPECT_EQ(select_height_variant(doc, g.get(), k_lparen, 9), r.variant) << r.height;
  }
  EXPECT_EQ(select_height_variant(doc, nullptr, k_lparen, 9), 0);
}

TEST_F(GlyphFitTest, SelectWidthVariantByInkWidths) {
  for (int32_t i = 0; i <= 9; ++i) glyph(static_cast<uint16_t>(93 + i), 50, 0, 100 + 20 * i, 0, 50);
  ceq_ptr mid(glyph_of(10, 150));  // midway between 140 and 160
  ceq_ptr below(glyph_of(10, 149));
  EXPECT_EQ(select_width_variant(doc, mid.get(), k_lparen, 9), 3);
  EXPECT_EQ(select_width_variant(doc, below.get(), k_lparen, 9), 2);
}

TEST_F(GlyphFitTest, PiecesFitWhenOneExtenderFitsBetweenTheEnds) {
  // Pieces of "\lparen" in slot 9: top 87 (60 above the baseline), extender
  // 86 (50 high), bottom 85 (ink 10 below the baseline; ascent 80).
  glyph(87, 50, 0, 40, 0, 60);
  glyph(86, 50, 0, 40, 0, 50);
  glyph(85, 50, 0, 40, -10, 50);
  // room = H + (-10 - 80) - 60 = H - 150
  ceq_ptr fits(glyph_of(200));
  ceq_ptr short_one(glyph_of(199));
  EXPECT_TRUE(can_build_height3(doc, fits.get(), 369, 368, 367));
  EXPECT_FALSE(can_build_height3(doc, short_one.get(), 369, 368, 367));
  EXPECT_FALSE(can_build_height3(doc, nullptr, 369, 368, 367));
}

TEST_F(GlyphFitTest, FourPiecesNeedAnExtenderOnEachSide) {
  // Brace pieces: top 55, middle 54, bottom 52, extender 53.
  glyph(55, 50, 0, 40, 0, 60);
  glyph(54, 50, 0, 40, 0, 60);
  glyph(52, 50, 0, 40, 0, 60);
  glyph(53, 50, 0, 40, 0, 50);
  // room = H + (0 - 80) - 80 - 60 = H - 220; an extender needs room / 2 >= 50
  ceq_ptr fits(glyph_of(320));
  ceq_ptr short_one(glyph_of(319));
  EXPECT_TRUE(can_build_height4(doc, fits.get(), 114, 113, 111, 112));
  EXPECT_FALSE(can_build_height4(doc, short_one.get(), 114, 113, 111, 112));
}

TEST_F(GlyphFitTest, WidthPiecesUseAdvancesAndBearings) {
  // Over-bracket pieces: left 81, extender 80, right 79.
  glyph(81, 60, 5, 45, 0, 30);
  glyph(80, 50, 0, 50, 0, 30);
  glyph(79, 60, 5, 45, 0, 30);
  // room = W + 5 - 60 - 5 - 40 = W - 100
  ceq_ptr fits(glyph_of(10, 150));
  ceq_ptr short_one(glyph_of(10, 149));
  EXPECT_TRUE(can_build_width3(doc, fits.get(), 361, 360, 359));
  EXPECT_FALSE(can_build_width3(doc, short_one.get(), 361, 360, 359));
}

TEST_F(GlyphFitTest, SizeGroups) {
  EXPECT_EQ(glyph_size_group(0), 0);
  EXPECT_EQ(glyph_size_group(1), 16);
  EXPECT_EQ(glyph_size_group(2), 32);
  EXPECT_EQ(glyph_size_group(10), 32);
  EXPECT_EQ(glyph_size_group(3), 0);
}

}  // namespace
