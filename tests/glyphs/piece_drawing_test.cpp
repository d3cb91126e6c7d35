// Tall and wide delimiters drawn from font pieces, and the rectangle fit.
#include <gtest/gtest.h>

#include <vector>

#include "core/model/ceq.h"
#include "editor/ceqn_draw.h"
#include "glyphs/cvariable_lparen.h"
#include "tests/glyphs/stretch_glyph_fixture.h"

namespace {

using vq::platform::dc_op;

class PieceDrawingTest : public StretchGlyphTest {
 protected:
  void SetUp() override {
    StretchGlyphTest::SetUp();
    // "\lparen" pieces (slot 9): top 87, extender 86, bottom 85.
    glyph(87, 50, 2, 42, 0, 60);
    glyph(86, 50, 2, 42, 0, 50);
    glyph(85, 50, 4, 44, 0, 60);
    node.reset(cvariable_lparen::make_node());
  }
  std::vector<drawn_text> vertical(int32_t height) {
    node->box.set(10, 20, 50, 20 + height);
    last_dc.clear();
    ceqn_draw::draw_vertical_pieces(last_dc, doc, node.get(), 369, 368, 367);
    return texts();
  }
  ceq_ptr node;
};

// Text cells sit ascent (80) above the baseline; one point is 10 units.
TEST_F(PieceDrawingTest, VerticalEndsFlushWithTheBoxAndExtendersOverlapByOnePoint) {
  struct row {
    int32_t height;
    std::vector<int32_t> codes;
    std::vector<int32_t> tops;
  };
  const row rows[] = {
      // gap 50 = one extender: none in the loop, one flush with the bottom piece
      {150, {87, 85, 86}, {0, 90, 40}},
      // gap 51: one from the top, one flush with the bottom, overlapping
      {151, {87, 85, 86, 86}, {0, 91, 40, 41}},
      // negative gap: still exactly one extender
      {60, {87, 85, 86}, {0, 0, -50}},
  };
  for (const row& r : rows) {
    const std::vector<drawn_text> t = vertical(r.height);
    ASSERT_EQ(t.size(), r.codes.size()) << r.height;
    for (size_t i = 0; i < t.size(); ++i) {
      EXPECT_EQ(t[i].code, r.codes[i]) << r.height << " #" << i;
      EXPECT_EQ(t[i].y, r.tops[i]) << r.height << " #" << i;
      EXPECT_EQ(t[i].x, 8) << "the smaller bearing of top and bottom aligns the column";
    }
  }
}

TEST_F(PieceDrawingTest, ExtenderCountGrowsWithTheGapAndStaysBounded) {
  // gap 900: 22 steps of 40 while more than one extender is left, then the last one
  EXPECT_EQ(vertical(1000).size(), 2u + 22u + 1u);
  glyph(86, 50, 2, 42, 0, 5);  // shorter than the overlap: no step forward
  EXPECT_EQ(vertical(100000).size(), 3u);
}

TEST_F(PieceDrawingTest, BackgroundIsTransparentOnlyWhileDrawing) {
  last_dc.set_bk_mode(vq::platform::background_mode::opaque);
  vertical(150);
  EXPECT_EQ(last_dc.bk_mode(), vq::platform::background_mode::opaque);
  int transparent = 0;
  for (const auto& r : last_dc.records())
    if (r.op == dc_op::set_bk_mode && r.args[0] == 1) ++transparent;
  EXPECT_EQ(transparent, 1);
}

TEST_F(PieceDrawingTest, FourPiecesCentreTheMiddleRoundedHalfUp) {
  // Brace pieces: top 55, middle 54 (40 high, 20 below its baseline), bottom 52, extender 53.
  glyph(55, 50, 0, 40, 0, 60);
  glyph(54, 50, 0, 40, -20, 20);
  glyph(52, 50, 0, 40, 0, 60);
  glyph(53, 50, 0, 40, 0, 50);
  node->box.set(0, 0, 40, 201);
  ceqn_draw::draw_vertical_pieces4(last_dc, doc, node.get(), 114, 113, 111, 112);
  const std::vector<drawn_text> t = texts();
  ASSERT_EQ(t.size(), 5u);
  const int32_t codes[] = {55, 54, 52, 53, 53};
  const int32_t tops[] = {-20, 21, 121, 10, 71};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(t[i].code, codes[i]) << i;
    EXPECT_EQ(t[i].y, tops[i]) << i;
  }
}

TEST_F(PieceDrawingTest, HorizontalPiecesSitOnTheNodeBaseline) {
  // Over-bracket pieces: left 81, extender 80, right 79.
  glyph(81, 60, 5, 45, 0, 30);
  glyph(80, 50, 0, 50, 0, 30);
  glyph(79, 60, 5, 45, 0, 30);
  node->box.set(100, 10, 250, 40);
  node->baseline = 30;
  ceqn_draw::draw_horizontal_pieces(last_dc, doc, node.get(), 361, 360, 359);
  const std::vector<drawn_text> t = texts();
  ASSERT_EQ(t.size(), 4u);
  const int32_t codes[] = {81, 79, 80, 80};
  const int32_t xs[] = {95, 205, 145, 165};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(t[i].code, codes[i]) << i;
    EXPECT_EQ(t[i].x, xs[i]) << i;
    EXPECT_EQ(t[i].y, -40) << i;
  }
}

TEST_F(PieceDrawingTest, PiecesAreBoldOnlyFromTheNodeFlags) {
  node->font.face_flags = myfont::face_bold | myfont::face_italic;
  vertical(150);
  for (const auto& r : last_dc.records()) {
    if (r.op != dc_op::select_font || r.args.empty()) continue;
    EXPECT_EQ(r.args[2], 700);  // weight
    EXPECT_EQ(r.args[3], 0);    // never italic
  }
}

TEST_F(PieceDrawingTest, RectangleFitByHeightWritesTheGlyphOnce) {
  myfont f("VQFake", 0, 0.0f);  // a record size that means nothing for the box
  ceqn_draw::draw_char_in_rect_by_height(last_dc, f, myrect(0, 0, 40, 200), 87);
  const std::vector<drawn_text> t = texts();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].code, 87);
}

}  // namespace
