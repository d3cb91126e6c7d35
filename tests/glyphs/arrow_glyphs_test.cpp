// Single and paired arrows and harpoons: sizing to a length, figures from
// the document's arrowhead outlines, unusable outlines, native text.
#include <gtest/gtest.h>

#include "core/model/ceqn_kind_table.h"
#include "glyphs/cvariable_arrow.h"
#include "glyphs/cvariable_arrow_pair.h"
#include "glyphs/cvariable_left_harpoon_down.h"
#include "glyphs/cvariable_left_harpoon_up.h"
#include "glyphs/cvariable_leftarrow.h"
#include "glyphs/cvariable_leftrightarrow.h"
#include "glyphs/cvariable_lright_lleft_arrows.h"
#include "glyphs/cvariable_rightarrow.h"
#include "glyphs/cvariable_sright_lleft_arrows.h"
#include "glyphs/cvariable_sright_lleft_harpoons.h"
#include "tests/glyphs/line_glyph_fixture.h"

namespace {

using vq::platform::ipoint;
using pts = std::vector<ipoint>;

// Default outlines, zoom 400, 12 pt, full size level: s = 48 / (12 x 33) = 4 / 33.
class ArrowGlyphs : public LineGlyphTest {
 protected:
  void SetUp() override {
    LineGlyphTest::SetUp();
    doc.zoom = 400;
  }
  // A glyph of `subtype` held by a template at `level`, stretched to `length`.
  ceq* stretched(int32_t subtype, int32_t length, int32_t level = 0) {
    ceq* g = ceq::create(ceq_kind_variable, subtype, 0);
    parents.push_back(parent_of(g, 4, level));
    stretch(g, length);
    return g;
  }
  static void stretch_with(ceqn& d, ceq* g, int32_t length) {
    const ceqn_element* e = get_variable_element(g->subtype);
    if (auto* single = dynamic_cast<const cvariable_arrow*>(e)) single->stretch_to(d, g, length);
    if (auto* pair = dynamic_cast<const cvariable_arrow_pair*>(e)) pair->stretch_to(d, g, length);
  }
  void stretch(ceq* g, int32_t length) { stretch_with(doc, g, length); }
  std::vector<ceq_ptr> parents;
};

struct size_case {
  int32_t subtype, length, level;
  int32_t width, height, baseline;
};

TEST_F(ArrowGlyphs, StretchToLengthAndHeadSize) {
  const size_case cases[] = {
      {30, 10, 0, 15, 10, 5},   // head round(14.55) wide, round(9.70) high
      {29, 10, 0, 15, 10, 5},
      {31, 10, 0, 29, 10, 5},   // both heads: round(29.09)
      {30, 40, 0, 40, 10, 5},   // only the shaft grows
      {30, 0, 0, 15, 10, 5},
      {30, -20, 0, 15, 10, 5},  // a negative length counts as 0
      {51, 10, 0, 15, 5, 2},    // half head round(4.85); half rounded down
      {52, 10, 0, 15, 5, 3},    // ... rounded up
      {53, 10, 0, 15, 5, 2},
      {54, 10, 0, 15, 5, 2},
      {30, 0, 1, 7, 5, 3},      // script level at 50 %: round(7.27), round(4.85)
      {45, 10, 0, 14, 19, 9},   // pair of arrows: truncated 14.55 and 19.39
      {47, 40, 0, 40, 19, 9},
      {48, 10, 0, 15, 15, 7},   // pair of harpoons: round(14.55) both ways
      {50, 3, 0, 15, 15, 7},
  };
  for (const size_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "subtype " << c.subtype << " length " << c.length);
    ceq* g = stretched(c.subtype, c.length, c.level);
    EXPECT_EQ(g->box.left, 0);
    EXPECT_EQ(g->box.top, 0);
    EXPECT_EQ(g->box.right, c.width);
    EXPECT_EQ(g->box.bottom, c.height);
    EXPECT_EQ(g->baseline, c.baseline);
    EXPECT_TRUE(g->extent.equals_rect(g->box));
    EXPECT_EQ(g->value, 0);
  }
}

TEST_F(ArrowGlyphs, SizingLeavesForeignNodesAlone) {
  ceq_ptr orphan(cvariable_rightarrow::make_node());
  cvariable_rightarrow::instance.stretch_to(doc, orphan.get(), 30);  // no parent
  ceq* left = ceq::create(ceq_kind_variable, 29, 0);
  ceq_ptr t = parent_of(left);
  cvariable_rightarrow::instance.stretch_to(doc, left, 30);  // another subtype
  cvariable_lright_lleft_arrows::instance.stretch_to(doc, left, 30);
  cvariable_rightarrow::instance.stretch_to(doc, nullptr, 30);
  EXPECT_EQ(orphan->box.right, 0);
  EXPECT_EQ(left->box.right, 0);
}

TEST_F(ArrowGlyphs, TinyScaleGivesOneByOne) {
  doc.right_arrowhead.scale = 100000;
  ceq* g = stretched(30, 0);
  EXPECT_EQ(g->box.right, 1);
  EXPECT_EQ(g->box.bottom, 1);
}

TEST_F(ArrowGlyphs, RightAndLeftArrowFigures) {
  ceq* right = stretched(30, 40);
  auto s = draw(right);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].how, "stroke_and_fill_path");
  // Head ending at x 40, tip at mid-height, shaft 1 unit thick to the left edge.
  EXPECT_EQ(s[0].points, (pts{{30, 5}, {25, 0}, {40, 5}, {25, 10}, {30, 6}, {0, 6}, {0, 5}, {30, 5}}));
  EXPECT_EQ(pen_widths(last_dc).front(), 0);

  ceq* left = stretched(29, 40);
  s = draw(left);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].points, (pts{{10, 5}, {15, 10}, {0, 5}, {15, 0}, {10, 4}, {40, 4}, {40, 5}, {10, 5}}));
  // In a metafile: one polygon, pen 1 wide, the head's x truncated from point 1 on.
  s = draw(left, true);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].how, "polygon");
  EXPECT_EQ(s[0].points, (pts{{10, 5}, {14, 10}, {0, 5}, {14, 0}, {9, 4}, {40, 4}, {40, 5}}));
  EXPECT_EQ(pen_widths(last_dc).front(), 1);
}

TEST_F(ArrowGlyphs, DoubleArrowAndHarpoonFigures) {
  ceq* both = stretched(31, 40);
  auto s = draw(both);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].points, (pts{{10, 5}, {15, 10}, {0, 5}, {15, 0}, {10, 4},
                              {30, 4}, {25, 0}, {40, 5}, {25, 10}, {30, 5}, {10, 5}}));
  ceq* up = stretched(51, 40);
  s = draw(up);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].points, (pts{{0, 5}, {15, 0}, {10, 4}, {40, 4}, {40, 5}, {0, 5}}));
  ceq* down = stretched(52, 40);
  s = draw(down);
  EXPECT_EQ(s[0].points, (pts{{10, 1}, {15, 5}, {0, 0}, {40, 0}, {40, 1}, {10, 1}}));
  s = draw(down, true);  // one unit lower in a metafile
  EXPECT_EQ(s[0].points, (pts{{10, 2}, {15, 6}, {0, 1}, {40, 1}, {40, 2}}));
}

TEST_F(ArrowGlyphs, PairedStrokes) {
  ceq* arrows = stretched(45, 100);
  auto s = draw(arrows);
  ASSERT_EQ(s.size(), 2u);
  // Short upper arrow: tip 15 units left of the right edge, tail 22 from the left.
  EXPECT_EQ(s[0].points[2], (ipoint{85, 5}));
  EXPECT_EQ(s[0].points[5], (ipoint{22, 5}));
  // Long lower arrow: tip on the left edge, tail on the right edge, barb on the bottom.
  EXPECT_EQ(s[1].points[2].x, 0);
  EXPECT_EQ(s[1].points[5].x, 100);
  EXPECT_EQ(s[1].points[1].y, 19);
  // Shaft 1 thick below point 0 of the upper stroke, above point 0 of the lower.
  EXPECT_EQ(s[0].points[4].y, s[0].points[0].y + 1);
  EXPECT_EQ(s[1].points[4].y, s[1].points[0].y - 1);

  ceq* harpoons = stretched(48, 100);
  s = draw(harpoons, true);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].how, "polygon");
  EXPECT_EQ(s[0].points, (pts{{85, 5}, {22, 5}, {22, 4}, {76, 4}, {71, 0}}));
  // The lower barb sits on the bottom edge (15).
  EXPECT_EQ(s[1].points, (pts{{10, 11}, {15, 15}, {0, 10}, {100, 10}, {100, 11}}));
}

TEST_F(ArrowGlyphs, UnusableOutlinesNeverReadPastTheirPoints) {
  ceq* right = stretched(30, 40);
  ceq* pair = stretched(47, 40);
  ceq* harpoon = stretched(54, 40);
  // A header claiming five points over a list of two.
  doc.right_arrowhead.points.resize(2);
  doc.left_arrowhead.points.resize(2);
  for (ceq* g : {right, pair, harpoon}) {
    EXPECT_NO_FATAL_FAILURE(draw(g));
    stretch(g, 40);
    EXPECT_EQ(g->box.right, 40);
  }
  EXPECT_FALSE(draw(right).empty());  // two points still make a figure
  // No points, and a design size of 0: sized without dividing by zero, not drawn.
  doc.right_arrowhead.points.clear();
  EXPECT_TRUE(draw(right).empty());
  EXPECT_TRUE(draw(pair).empty());
  doc.right_arrowhead = doc.left_arrowhead;
  doc.right_arrowhead.scale = 0;
  stretch(right, 0);
  EXPECT_EQ(right->box.right, 1);
  EXPECT_EQ(right->box.bottom, 1);
  EXPECT_TRUE(draw(right).empty());
}

TEST_F(ArrowGlyphs, LongerOutlinesDrawEveryPoint) {
  // Six points: the last takes the shaft's edge, the tip stays point 2.
  const mypoint six[] = {{40, 33}, {0, 0}, {120, 40}, {0, 80}, {20, 60}, {40, 47}};
  doc.right_arrowhead.set(6, 33, 120, 80, six, 6);
  ceq* right = stretched(30, 40);
  const auto s = draw(right);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].points, (pts{{30, 5}, {25, 0}, {40, 5}, {25, 10}, {28, 7}, {30, 6}, {0, 6}, {0, 5}, {30, 5}}));
}

TEST_F(ArrowGlyphs, NativeTextRoundTrips) {
  const std::string body =
      "\\V(26)\\V(27)\\V(28)\\V(29)\\V(30)\\V(31)\\V(45)\\V(46)\\V(47)\\V(48)\\V(49)\\V(50)"
      "\\V(51)\\V(52)\\V(53)\\V[,,,,,,,,2,](54)";
  ceq_ptr root = read_content("\\B{" + body + "}");
  ASSERT_TRUE(root);
  EXPECT_EQ(write_children(root.get()), body);
  // The vertical arrows take no room and draw nothing.
  ceq* up = root->child;
  EXPECT_EQ(up->subtype, 26);
  EXPECT_TRUE(draw(up).empty());
  EXPECT_EQ(up->box.right, 0);
}

}  // namespace
