// Horizontal rules, vertical bars, slash and backslash: sizing, drawing on
// the screen and into a metafile, native text.
#include <gtest/gtest.h>

#include <limits>

#include "core/model/ceq_tree.h"
#include "core/model/ceqn_kind_table.h"
#include "core/tables/spacing_index.h"
#include "glyphs/cvariable_backslash.h"
#include "glyphs/cvariable_horizontal_double_line.h"
#include "glyphs/cvariable_horizontal_line.h"
#include "glyphs/cvariable_horizontal_transparent_line.h"
#include "glyphs/cvariable_horizontal_triple_line.h"
#include "glyphs/cvariable_slash.h"
#include "glyphs/cvariable_vertical_double_line.h"
#include "glyphs/cvariable_vertical_line.h"
#include "glyphs/cvariable_vertical_triple_line.h"
#include "platform/fonts/font_service.h"
#include "tests/glyphs/line_glyph_fixture.h"

namespace {

using vq::platform::ipoint;
using pts = std::vector<ipoint>;

class RuleGlyphs : public LineGlyphTest {};

const cvariable_horizontal_rule* horizontal_class(int32_t subtype) {
  switch (subtype) {
    case 23: return &cvariable_horizontal_line::instance;
    case 25: return &cvariable_horizontal_double_line::instance;
    case 58: return &cvariable_horizontal_triple_line::instance;
    default: return &cvariable_horizontal_transparent_line::instance;
  }
}

struct rule_case {
  int32_t subtype, zoom, length, thickness;
  int32_t width, height, baseline, value;
};

TEST_F(RuleGlyphs, HorizontalRulesSizeFromLengthAndThickness) {
  // One point is 1 unit at zoom 100 and 4 units at zoom 400.
  const rule_case cases[] = {
      {23, 100, 50, 3, 50, 3, 2, 3},     // baseline round(1.5)
      {59, 100, 50, 3, 50, 3, 2, 3},     // transparent: the room of a single rule
      {25, 100, 50, 3, 50, 7, 6, 3},     // 3 + 3 + 1; middle of the lower bar
      {25, 400, 20, 2, 20, 8, 7, 2},     // 2 + 2 + 4; 2 + 4 + 1
      {58, 400, 20, 2, 20, 14, 7, 2},    // 3 x 2 + 2 x 4; middle of the second bar
      {23, 100, -5, 2, 0, 2, 1, 2},      // a negative length gives width 0
      {23, 100, 30, 0, 30, 0, 0, 0},     // thickness 0: height 0
      {25, 100, 30, -4, 30, 1, 1, 0},    // a negative thickness counts as 0
  };
  for (const rule_case& c : cases) {
    doc.zoom = c.zoom;
    ceq_ptr n(ceq::create(ceq_kind_variable, c.subtype, 0));
    ASSERT_TRUE(n);
    ASSERT_EQ(n->subtype, c.subtype);
    horizontal_class(c.subtype)->stretch_to(doc, n.get(), c.length, c.thickness);
    SCOPED_TRACE(testing::Message() << "subtype " << c.subtype << " length " << c.length);
    EXPECT_EQ(n->box.left, 0);
    EXPECT_EQ(n->box.top, 0);
    EXPECT_EQ(n->box.right, c.width);
    EXPECT_EQ(n->box.bottom, c.height);
    EXPECT_EQ(n->baseline, c.baseline);
    EXPECT_EQ(n->value, c.value);
    EXPECT_TRUE(n->extent.equals_rect(n->box));
  }
}

TEST_F(RuleGlyphs, HorizontalSizingLeavesOtherNodesAlone) {
  ceq_ptr other(cvariable_horizontal_line::make_node());
  ceq_ptr not_glyph(ceq::create(ceq_kind_box, 23, 0));
  cvariable_horizontal_double_line::instance.stretch_to(doc, other.get(), 40, 2);
  cvariable_horizontal_line::instance.stretch_to(doc, not_glyph.get(), 40, 2);
  cvariable_horizontal_line::instance.stretch_to(doc, nullptr, 40, 2);
  for (ceq* n : {other.get(), not_glyph.get()}) {
    EXPECT_EQ(n->box.right, 0);
    EXPECT_EQ(n->value, 0);
  }
}

// The table entries 60 and 61 are double rules under another number: sized
// exactly as subtype 25.
TEST_F(RuleGlyphs, DoubleRuleAliasesSizeAsTheDoubleRule) {
  ceq_ptr original(ceq::create(ceq_kind_variable, 25, 0));
  cvariable_horizontal_double_line::instance.stretch_to(doc, original.get(), 40, 2);
  ASSERT_EQ(original->box.right, 40);
  for (int32_t alias : {60, 61}) {
    ceq_ptr n(ceq::create(ceq_kind_variable, alias, 0));
    cvariable_horizontal_double_line::instance.stretch_to(doc, n.get(), 40, 2);
    EXPECT_TRUE(n->box.equals_rect(original->box)) << alias;
    EXPECT_EQ(n->baseline, original->baseline) << alias;
    EXPECT_EQ(n->value, original->value) << alias;
  }
}

TEST_F(RuleGlyphs, HorizontalRulesDrawTheirBars) {
  doc.zoom = 400;  // one point = 4 units
  for (int32_t subtype : {23, 25, 58}) {
    ceq_ptr n(ceq::create(ceq_kind_variable, subtype, 0));
    horizontal_class(subtype)->stretch_to(doc, n.get(), 30, 2);
    n->box.offset(10, 5);
    SCOPED_TRACE(subtype);
    const auto screen = draw(n.get());
    const int32_t bottom = n->box.bottom;
    std::vector<pts> expected = {{{10, 5}, {40, 5}, {40, 7}, {10, 7}, {10, 5}}};
    if (subtype != 23) expected.push_back({{10, bottom - 2}, {40, bottom - 2}, {40, bottom}, {10, bottom}, {10, bottom - 2}});
    if (subtype == 58) expected.push_back({{10, 11}, {40, 11}, {40, 13}, {10, 13}, {10, 11}});
    ASSERT_EQ(screen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(screen[i].how, "fill_path");
      EXPECT_EQ(screen[i].points, expected[i]);
    }
    EXPECT_EQ(pen_widths(last_dc).front(), 0);  // hairline on the screen

    // Into a metafile each bar is a line along its middle: the pen, as wide
    // as the bar, covers what the screen fills.
    const auto meta = draw(n.get(), true);
    ASSERT_EQ(meta.size(), expected.size());
    EXPECT_EQ(meta[0].points, (pts{{10, 6}, {40, 6}}));
    if (subtype != 23) {
      EXPECT_EQ(meta[1].points, (pts{{10, bottom - 1}, {40, bottom - 1}}));
    }
    if (subtype == 58) {
      EXPECT_EQ(meta[2].points, (pts{{10, 12}, {40, 12}}));
    }
    EXPECT_EQ(pen_widths(last_dc).front(), 2);  // as wide as the bar
  }
}

TEST_F(RuleGlyphs, ThinAndTransparentRules) {
  ceq_ptr thin(cvariable_horizontal_line::make_node());
  cvariable_horizontal_line::instance.stretch_to(doc, thin.get(), 10, 0);
  const auto s = draw(thin.get());
  ASSERT_EQ(s.size(), 1u);  // still one unit thick when drawn
  EXPECT_EQ(s[0].points, (pts{{0, 0}, {10, 0}, {10, 1}, {0, 1}, {0, 0}}));

  ceq_ptr clear(cvariable_horizontal_transparent_line::make_node());
  cvariable_horizontal_transparent_line::instance.stretch_to(doc, clear.get(), 10, 3);
  EXPECT_TRUE(draw(clear.get()).empty());
  EXPECT_TRUE(last_dc.records().empty());
}

// Default spacings at 12 pt, zoom 100: margin (61) 0, bar thickness 1,
// step (84) 3 units, axis offset (98: 15 %) 12 x 0.35 = 4.2.
struct bar_case {
  int32_t mode, steps, parent_subtype;
  int32_t height, baseline, content_baseline;
};

TEST_F(RuleGlyphs, VerticalBarFollowsTheFenceMode) {
  // The minus that centres mode 4: ink 3..6 units above the font baseline.
  face.glyphs[45] = {500, 0, 500, 250, 500};
  vq::platform::set_font_service_for_tests(
      std::make_unique<vq::platform::fake_font_engine>(std::vector<vq::platform::fake_face>{face}));
  const bar_case cases[] = {
      // Twice the ink's reach above the axis, trunc(2 x (15 + 10 - 4.2)), not
      // the content's height (20), which would leave the ink poking out at
      // the top; the bar centred on the axis: trunc(20.5 + 4.2).
      {0, 0, 0, 41, 24, 15},
      {0, 2, 1, 47, 27, 15},    // two steps of 3 units
      {0, -20, 2, 2, 5, 15},    // never below 2 points; trunc(1 + 4.2)
      {1, 0, 0, 18, 15, 15},    // ink bottom; the content's baseline
      {1, 2, 0, 24, 18, 15},    // + half the steps
      {2, 0, 0, 18, 13, 14},    // centred; the content re-centred on the axis
      {3, 0, 0, 27, 18, 15},    // size 12 + trunc((28 - 12) / 3) x 3; 15 - (20 - 27) / 2
      {4, 0, 0, 27, 18, 14},    // middle on the minus's middle: 13.5 + (6 + 3) / 2
      {5, 0, 0, 12, 10, 15},    // fixed: the size; trunc(12 x 0.85)
      {5, 2, 1, 18, 15, 15},    // + two steps, 85 % of them above: trunc(10.2 + 5.1)
      {5, -10, 2, 2, -15, 15},  // never below 2 points
  };
  for (const bar_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " steps " << c.steps);
    ceq* bar = cvariable_vertical_line::make_node();
    ceq_ptr t = parent_of(bar, c.parent_subtype, 0, c.mode, c.steps);
    ceq_ptr content(ceq::create(ceq_kind_box, 0, 0));
    content->box.set(0, 0, 40, 20);
    content->extent.set(0, -10, 40, 18);  // ink 30 high, bottom 18
    content->baseline = 15;
    cvariable_vertical_line::instance.stretch_to(doc, bar, content.get());
    EXPECT_EQ(bar->box.left, 0);
    EXPECT_EQ(bar->box.top, 0);
    EXPECT_EQ(bar->box.right, 1);
    EXPECT_EQ(bar->box.bottom, c.height);
    EXPECT_EQ(bar->baseline, c.baseline);
    EXPECT_EQ(content->baseline, c.content_baseline);
    EXPECT_TRUE(bar->extent.equals_rect(bar->box));
  }
}

TEST_F(RuleGlyphs, VerticalBarEdgeModes) {
  ceq_ptr content(ceq::create(ceq_kind_box, 0, 0));
  content->box.set(0, 0, 40, 21);
  content->extent = content->box;
  content->baseline = 15;
  doc.get_spacing(baseline_displacement).value = 10;  // axis offset 4.8

  // Mode 5 sizes the bar afresh whatever box it had: the size and the axis
  // of the fixed-height fences, trunc(12 x 0.9) = 10.
  ceq* fixed = cvariable_vertical_line::make_node();
  ceq_ptr t5 = parent_of(fixed, 0, 0, 5);
  fixed->box.set(3, 4, 9, 33);
  fixed->baseline = 7;
  cvariable_vertical_line::instance.stretch_to(doc, fixed, content.get());
  EXPECT_EQ(fixed->box.bottom, 12);
  EXPECT_EQ(fixed->box.left, 0);
  EXPECT_EQ(fixed->baseline, 10);

  // A template other than a fence is mode 0 with an integer halving:
  // 21 / 2 + 4.8 = 14.8 -> 14, where a fence gives 10.5 + 4.8 -> 15.
  ceq* other = cvariable_vertical_line::make_node();
  ceq_ptr t6 = parent_of(other, 6, 0, 3);
  cvariable_vertical_line::instance.stretch_to(doc, other, content.get());
  EXPECT_EQ(other->box.bottom, 21);
  EXPECT_EQ(other->baseline, 14);
  ceq* fence = cvariable_vertical_line::make_node();
  ceq_ptr t0 = parent_of(fence, 0, 0, 0);
  cvariable_vertical_line::instance.stretch_to(doc, fence, content.get());
  EXPECT_EQ(fence->baseline, 15);

  // Nothing without a parent or content.
  ceq_ptr orphan(cvariable_vertical_line::make_node());
  cvariable_vertical_line::instance.stretch_to(doc, orphan.get(), content.get());
  cvariable_vertical_line::instance.stretch_to(doc, fence, nullptr);
  EXPECT_EQ(orphan->box.bottom, 0);
  EXPECT_EQ(fence->box.bottom, 21);
}

TEST_F(RuleGlyphs, ExtremeSettingsGiveBoundedLengths) {
  // A settings text may hold any float: lengths stop at the int32 range.
  doc.get_spacing(fence_size_step) = cunit(cunit::points, 1e30f);
  ceq_ptr content(ceq::create(ceq_kind_box, 0, 0));
  content->box.set(0, 0, 40, 20);
  ceq* bar = cvariable_vertical_line::make_node();
  ceq_ptr t = parent_of(bar, 0, 0, 3, 5);
  cvariable_vertical_line::instance.stretch_to(doc, bar, content.get());
  EXPECT_EQ(bar->box.bottom, std::numeric_limits<int32_t>::max());
}

TEST_F(RuleGlyphs, VerticalBarWidthsAndBoldThickness) {
  // Bar thickness round(6.96) = 7; bold round(6.96 x 1.2 = 8.35) = 8; one point = 10.
  doc.zoom = 1000;
  ceq_ptr content(ceq::create(ceq_kind_box, 0, 0));
  content->box.set(0, 0, 40, 200);
  const struct {
    const cvariable_vertical_bar* cls;
    bool bold;
    int32_t width;
  } cases[] = {
      {&cvariable_vertical_line::instance, false, 7},
      {&cvariable_vertical_line::instance, true, 8},
      {&cvariable_vertical_double_line::instance, false, 24},
      {&cvariable_vertical_triple_line::instance, false, 41},
  };
  for (const auto& c : cases) {
    ceq* bar = ceq::create(ceq_kind_variable, c.cls->own_subtype(), 0);
    bar->font.face_flags = c.bold ? 1 : 0;
    ceq_ptr t = parent_of(bar);
    c.cls->stretch_to(doc, bar, content.get());
    EXPECT_EQ(bar->box.right, c.width) << c.cls->own_subtype() << (c.bold ? " bold" : "");
    EXPECT_EQ(bar->value, 0);  // the fence layout sets it
  }
}

TEST_F(RuleGlyphs, VerticalBarsDrawTheirBars) {
  ceq_ptr n(cvariable_vertical_triple_line::make_node());
  n->box.set(10, 0, 20, 30);
  n->value = 2;  // one point = 1 unit
  const auto screen = draw(n.get());
  ASSERT_EQ(screen.size(), 3u);
  EXPECT_EQ(screen[0].points, (pts{{10, 0}, {12, 0}, {12, 30}, {10, 30}, {10, 0}}));
  EXPECT_EQ(screen[1].points, (pts{{18, 0}, {20, 0}, {20, 30}, {18, 30}, {18, 0}}));
  EXPECT_EQ(screen[2].points, (pts{{13, 0}, {15, 0}, {15, 30}, {13, 30}, {13, 0}}));
  // Into a metafile: lines along the bars' middles, inside the box.
  const auto meta = draw(n.get(), true);
  ASSERT_EQ(meta.size(), 3u);
  EXPECT_EQ(meta[0].points, (pts{{11, 0}, {11, 30}}));
  EXPECT_EQ(meta[1].points, (pts{{19, 0}, {19, 30}}));
  EXPECT_EQ(meta[2].points, (pts{{14, 0}, {14, 30}}));
  EXPECT_EQ(pen_widths(last_dc).front(), 2);
  // An odd pen is centred on its pixel column: a 3-unit bar from x0 is
  // stroked at x0 + 1, the right bar at r - 2.
  n->value = 3;
  const auto odd = draw(n.get(), true);
  ASSERT_EQ(odd.size(), 3u);
  EXPECT_EQ(odd[0].points, (pts{{11, 0}, {11, 30}}));
  EXPECT_EQ(odd[1].points, (pts{{18, 0}, {18, 30}}));
  EXPECT_EQ(odd[2].points, (pts{{15, 0}, {15, 30}}));
}

// The fence layout gives each bar the thickness its box was sized with, so
// the bars fill their box and the gaps of a triple bar are even. At zoom 400
// the thickness is round(2.784) = 3, where a truncated one was 2.
TEST_F(RuleGlyphs, FenceBarsAreDrawnAsThickAsTheirBox) {
  doc.zoom = 400;
  ceq_ptr root = read_content("\\B{\\T(0,0){\\B{\\C(x)}\\V(57)\\V(22)}}");
  ASSERT_TRUE(root);
  ceq* empty = doc.root;
  doc.set_root(root.release());
  delete_node_tree(empty);
  doc.relayout(doc.root);
  const ceq* triple = doc.root->child->child->next;
  const ceq* single = triple->next;
  ASSERT_EQ(triple->subtype, 57);
  ASSERT_EQ(single->subtype, 22);
  EXPECT_EQ(triple->value, 3);
  EXPECT_EQ(single->value, 3);
  EXPECT_EQ(single->box.width(), 3);
  EXPECT_EQ(triple->box.width(), 3 * 3 + 2 * 4);
  // Bars at 0..3, 7..10 and 14..17 of the box: two gaps of one point.
  ceq_ptr bar(cvariable_vertical_triple_line::make_node());
  bar->box.set(0, 0, triple->box.width(), 20);
  bar->value = triple->value;
  const auto drawn = draw(bar.get());
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].points[0].x, 0);
  EXPECT_EQ(drawn[0].points[1].x, 3);
  EXPECT_EQ(drawn[2].points[0].x, 7);
  EXPECT_EQ(drawn[2].points[1].x, 10);
  EXPECT_EQ(drawn[1].points[0].x, 14);
  EXPECT_EQ(drawn[1].points[1].x, 17);
}

TEST_F(RuleGlyphs, SlashAndBackslashFillDiagonalBands) {
  ceq_ptr slash(cvariable_slash::make_node());
  ceq_ptr back(cvariable_backslash::make_node());
  for (ceq* n : {slash.get(), back.get()}) {
    n->box.set(0, 0, 10, 20);
    n->value = 3;
  }
  auto s = draw(slash.get());
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].how, "stroke_and_fill_path");
  EXPECT_EQ(s[0].points, (pts{{7, 0}, {10, 0}, {3, 20}, {0, 20}, {7, 0}}));
  s = draw(back.get());
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].points, (pts{{3, 0}, {0, 0}, {7, 20}, {10, 20}, {3, 0}}));
  s = draw(slash.get(), true);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].points, (pts{{10, 0}, {0, 20}}));
  EXPECT_EQ(pen_widths(last_dc).front(), 3);
  s = draw(back.get(), true);
  EXPECT_EQ(s[0].points, (pts{{0, 0}, {10, 20}}));
}

TEST_F(RuleGlyphs, NativeTextRoundTrips) {
  const char* text =
      "\\B{\\V(21)\\V(22)\\V(23)\\V(24)\\V(25)\\V(36)\\V(57)\\V(58)\\V(59)"
      "\\V[,,1,,,,,,,](23)}";
  ceq_ptr root = read_content(text);
  ASSERT_TRUE(root);
  ceq* box = root.get();
  EXPECT_EQ(write_children(box), std::string(text).substr(3, std::string(text).size() - 4));
  ceq* last = box->child;
  while (last->next) last = last->next;
  EXPECT_EQ(last->level, 1);
  EXPECT_EQ(box->child->kind, ceq_kind_variable);
  EXPECT_EQ(box->child->info, nullptr);
}

}  // namespace
