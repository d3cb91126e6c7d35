// Frame glyph of the box template and the cross-out glyph: sizing by style,
// outlines and sides, fill, native text with its style argument.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "core/model/ceqn_color_table.h"
#include "core/model/ceqn_kind_table.h"
#include "core/tables/spacing_index.h"
#include "glyphs/cvariable_box.h"
#include "glyphs/cvariable_cross.h"
#include "glyphs/frame_polygon.h"
#include "tests/glyphs/line_glyph_fixture.h"

namespace {

using vq::platform::dc_op;
using vq::platform::ipoint;
using pts = std::vector<ipoint>;

// 12 pt, zoom 100, default spacings in device units: 41 10.2, 42 1.8, 43 1.2,
// 44 1.2, 45 0.45 (-> 1), 135 0.55 (-> 1), 136 1.2, 139 2.4. Content 30 x 20,
// baseline 15, ink 2..19: 13 above the baseline, 4 below.
class BoxFrame : public LineGlyphTest {
 protected:
  struct framed {
    ceq_ptr templ;
    ceq* content;
    ceq* frame;
  };
  framed make(int32_t style, int32_t content_width = 30) {
    framed f;
    f.frame = cvariable_box::make_node(style);
    f.templ = parent_of(f.frame, 57);
    f.content = ceq::create(ceq_kind_box, 0, 0);
    f.content->box.set(0, 0, content_width, 20);
    f.content->extent.set(0, 2, content_width, 19);
    f.content->baseline = 15;
    f.content->parent = f.templ.get();
    f.content->next = f.frame;
    f.frame->prev = f.content;
    f.templ->child = f.content;
    return f;
  }
};

struct frame_case {
  int32_t style, content_width;
  int32_t left, width, height, baseline, content_left;
};

TEST_F(BoxFrame, SizesByStyle) {
  const frame_case cases[] = {
      {0, 30, 0, 34, 21, 15, 2},   // 30 + 2 (1.2 + 1); round(15.2); content right by round(2.2)
      {99, 30, 0, 34, 21, 15, 2},  // an unknown style sizes as the plain box
      {7, 30, 5, 21, 21, 15, 0},   // circle: a square moved right over wide content
      {7, 10, 0, 21, 21, 15, 6},   // ... or the content moved to its middle, round(5.5)
      {8, 30, 0, 37, 21, 15, 3},   // ellipse: gaps of spacing 139
      {9, 30, 0, 37, 21, 15, 3},   // capsule
      {24, 30, 0, 37, 21, 15, 3},  // diamond
      {16, 30, 3, 24, 21, 15, 0},  // triangle as wide as 2 x 21 / 1.73205, centred
      {17, 30, 6, 18, 21, 15, 0},  // 21 x 1.73205 / 2
      {18, 30, 0, 37, 21, 15, 3},  // the same triangle, as wide as the content
      {30, 30, 6, 18, 21, 15, 0},  // hexagon: polygon width 17 + 1
      {35, 30, 0, 34, 21, 15, 2},  // octagon: at least as wide as high, centred
  };
  for (const frame_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << " content " << c.content_width);
    framed f = make(c.style, c.content_width);
    cvariable_box::instance.stretch_to(doc, f.content, f.frame);
    EXPECT_EQ(f.frame->box.left, c.left);
    EXPECT_EQ(f.frame->box.width(), c.width);
    EXPECT_EQ(f.frame->box.top, 0);
    EXPECT_EQ(f.frame->box.bottom, c.height);
    EXPECT_EQ(f.frame->baseline, c.baseline);
    EXPECT_EQ(f.content->box.left, c.content_left);
    EXPECT_EQ(f.frame->extent.left, 0);
    EXPECT_EQ(f.frame->extent.right, c.width);
    EXPECT_EQ(f.frame->value, 1);
  }
}

TEST_F(BoxFrame, LineWidthClampAndMissingParts) {
  doc.get_spacing(box_frame_thickness) = cunit(cunit::points, 0.2f);  // below one unit: 1
  framed f = make(0);
  cvariable_box::instance.stretch_to(doc, f.content, f.frame);
  EXPECT_EQ(f.frame->value, 1);
  doc.get_spacing(box_frame_thickness) = cunit(cunit::points, 0.0f);  // no line at all
  cvariable_box::instance.stretch_to(doc, f.content, f.frame);
  EXPECT_EQ(f.frame->value, 0);
  EXPECT_TRUE(draw(f.frame).empty());

  ceq_ptr orphan(cvariable_box::make_node(0));
  cvariable_box::instance.stretch_to(doc, f.content, orphan.get());
  cvariable_box::instance.stretch_to(doc, nullptr, f.frame);
  EXPECT_EQ(orphan->box.right, 0);
}

TEST_F(BoxFrame, SidesOnScreenAndInAMetafile) {
  framed f = make(1);  // left and top
  f.frame->box.set(0, 0, 20, 10);
  f.frame->value = 2;
  auto s = draw(f.frame);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].points, (pts{{0, 0}, {2, 0}, {2, 10}, {0, 10}, {0, 0}}));
  EXPECT_EQ(s[1].points, (pts{{0, 0}, {20, 0}, {20, 2}, {0, 2}, {0, 0}}));
  s = draw(f.frame, true);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].points, (pts{{1, 1}, {1, 9}}));
  EXPECT_EQ(s[1].points, (pts{{1, 1}, {19, 1}}));
  EXPECT_EQ(pen_widths(last_dc).front(), 2);
}

TEST_F(BoxFrame, ShapedOutlines) {
  framed f = make(16);
  f.frame->box.set(0, 0, 24, 21);
  f.frame->value = 1;
  // Triangle pointing up, inside the line: l = t = 1, r = 23, b = 20.
  auto s = draw(f.frame);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].points, (pts{{12, 1}, {23, 20}, {1, 20}, {12, 1}}));
  EXPECT_EQ(pen_widths(last_dc).front(), 1);

  ceq_ptr odd(cvariable_box::make_node(99));
  odd->box.set(0, 0, 20, 10);
  odd->value = 1;
  s = draw(odd.get());
  ASSERT_EQ(s.size(), 2u);  // a box, then its diagonal
  EXPECT_EQ(s[0].points, (pts{{0, 0}, {0, 9}, {19, 9}, {19, 0}, {0, 0}}));
  EXPECT_EQ(s[1].points, (pts{{0, 9}, {19, 0}}));

  // Every style draws inside reach of its box, whatever the corners.
  for (int32_t style = 7; style <= 36; ++style) {
    ceq_ptr g(cvariable_box::make_node(style));
    ceq_ptr t = parent_of(g.get(), 57);
    g->box.set(0, 0, 40, 30);
    g->value = 2;
    last_dc.clear();
    get_node_element(g.get())->draw(last_dc, renderer, doc, g.get());
    EXPECT_FALSE(last_dc.records().empty()) << style;
    for (const drawn_shape& sh : shapes(last_dc))
      for (const ipoint& p : sh.points) {
        EXPECT_GE(p.x, -1) << style;
        EXPECT_LE(p.x, 41) << style;
        EXPECT_GE(p.y, -1) << style;
        EXPECT_LE(p.y, 31) << style;
      }
    t->child = nullptr;
    g->parent = nullptr;
  }
}

TEST_F(BoxFrame, FillNeedsAKnownColour) {
  framed f = make(0);
  f.frame->box.set(4, 0, 24, 10);
  f.frame->value = 2;
  f.templ->box.set(100, 50, 130, 60);
  f.frame->frame_color = 77;  // not in the table
  cvariable_box::instance.draw_fill(last_dc, renderer, doc, f.templ.get(), f.frame);
  EXPECT_TRUE(last_dc.records().empty());
  color_unit_t c = make_color(77, "Fill");
  c.screen = 0x0000FF;
  ASSERT_TRUE(doc.colors.add_entry_with_id(c));
  cvariable_box::instance.draw_fill(last_dc, renderer, doc, f.templ.get(), f.frame);
  bool filled = false;
  for (const auto& r : last_dc.records())
    if (r.op == dc_op::fill_rect) {
      filled = true;
      // Inside the line, with the box taken relative to the template's.
      EXPECT_EQ(r.args, (std::vector<int64_t>{105, 51, 122, 58, 0, 0x0000FF}));
    }
  EXPECT_TRUE(filled);
  cvariable_box::instance.draw_fill(last_dc, renderer, doc, nullptr, f.frame);
}

TEST_F(BoxFrame, PolygonHelpers) {
  EXPECT_EQ(polygon_width(10, 1.5707963267949, 6), 17);
  EXPECT_EQ(polygon_width(10, 0, 0), 0);
  EXPECT_TRUE(regular_polygon_points(0, 0, 5, 0, 0).empty());
  const auto p = regular_polygon_points(0, 0, 10, -1.5707963267949, 4);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_NEAR(p[0].x, 10, 1e-9);  // the angle advances before the first vertex
  EXPECT_NEAR(p[0].y, 0, 1e-9);
}

TEST_F(BoxFrame, CrossDrawsSlashThenBackslash) {
  ceq_ptr x(cvariable_cross::make_node());
  x->box.set(0, 0, 10, 20);
  x->value = 3;
  const auto s = draw(x.get());
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].points, (pts{{7, 0}, {10, 0}, {3, 20}, {0, 20}, {7, 0}}));
  EXPECT_EQ(s[1].points, (pts{{3, 0}, {0, 0}, {7, 20}, {10, 20}, {3, 0}}));
}

TEST_F(BoxFrame, NativeText) {
  const std::string body = "\\V(37)\\V(38,0)\\V(38,36)\\V[,,,,,,,,,,3](38,99)\\V(38,-1)";
  ceq_ptr root = read_content("\\B{" + body + "}");
  ASSERT_TRUE(root);
  EXPECT_EQ(write_children(root.get()), body);
  EXPECT_EQ(cvariable_box::style_of(root->child->next->next), 36);
  EXPECT_EQ(root->child->next->next->next->frame_color, 3);  // the fill colour
  // No style, or a style that is not a number: the text is refused.
  EXPECT_FALSE(read_content("\\B{\\V(38)}"));
  EXPECT_FALSE(read_content("\\B{\\V(38,x)}"));
  EXPECT_FALSE(read_content("\\B{\\V(38,99999999999)}"));
}

// Every frame outline, traced on a 60 x 40 box with a line width of 2 at
// 12 pt: h = 1, l = t = 1, r = 58, b = 38, mid = 20, cx = 30; corners
// (spacing 137 at 30 %, 138 at 20 %) rx = 4, ry = 2, n = 2, m = 1; slant
// z = 40 x 4 / 12 = 13.3 (and zc, below half the width, the same).
TEST_F(BoxFrame, EveryOutlineByStyle) {
  doc.get_spacing(box_corner_height) = cunit(cunit::percent, 20);
  struct outline_case {
    int32_t style;
    pts points;  // the figure, closed on its first point
  };
  const outline_case cases[] = {
      {12, {{5, 1}, {54, 1}, {58, 3}, {58, 36}, {54, 38}, {5, 38}, {1, 36}, {1, 3}}},
      {13, {{5, 1}, {54, 1}, {54, 3}, {58, 3}, {58, 36}, {54, 36}, {54, 38}, {5, 38}, {5, 36}, {1, 36},
            {1, 3}, {5, 3}}},
      {14, {{5, 1}, {54, 1}, {54, 2}, {56, 2}, {56, 3}, {58, 3}, {58, 36}, {56, 36}, {56, 37}, {54, 37},
            {54, 38}, {5, 38}, {5, 37}, {3, 37}, {3, 36}, {1, 36}, {1, 3}, {3, 3}, {3, 2}, {5, 2}}},
      {15, {{5, 1},  {54, 1},  {54, 2},  {58, 2},  {58, 1}, {56, 1}, {56, 3}, {58, 3},  {58, 36}, {56, 36},
            {56, 38}, {58, 38}, {58, 37}, {54, 37}, {54, 38}, {5, 38}, {5, 37}, {3, 37}, {1, 37},  {1, 38},
            {3, 38},  {3, 36},  {1, 36},  {1, 3},   {3, 3},   {3, 1},  {1, 1},  {1, 2},  {5, 2}}},
      {16, {{30, 1}, {58, 38}, {1, 38}}},
      {17, {{1, 1}, {58, 20}, {1, 38}}},
      {18, {{30, 1}, {58, 38}, {1, 38}}},
      {19, {{1, 1}, {58, 38}, {1, 38}}},
      {20, {{1, 1}, {30, 38}, {58, 1}}},
      {21, {{1, 20}, {58, 38}, {58, 1}}},
      {22, {{1, 1}, {30, 38}, {58, 1}}},
      {23, {{58, 1}, {58, 38}, {1, 38}}},
      {24, {{30, 1}, {1, 20}, {30, 38}, {58, 20}}},
      {25, {{14, 1}, {58, 1}, {44, 38}, {1, 38}}},
      {26, {{14, 1}, {44, 1}, {58, 38}, {1, 38}}},
      {27, {{1, 1}, {44, 1}, {58, 38}, {14, 38}}},
      {28, {{1, 1}, {58, 1}, {44, 38}, {14, 38}}},
      {31, {{14, 1}, {44, 1}, {58, 20}, {44, 38}, {14, 38}, {1, 20}}},
      {32, {{1, 1}, {44, 1}, {58, 20}, {44, 38}, {1, 38}, {14, 20}}},
      {33, {{1, 1}, {58, 1}, {44, 20}, {58, 38}, {1, 38}, {14, 20}}},
      {34, {{14, 1}, {58, 1}, {44, 20}, {58, 38}, {14, 38}, {1, 20}}},
  };
  for (const outline_case& c : cases) {
    SCOPED_TRACE(c.style);
    ceq_ptr g(cvariable_box::make_node(c.style));
    ceq_ptr t = parent_of(g.get(), 57);
    g->box.set(0, 0, 60, 40);
    g->value = 2;
    const auto s = draw(g.get());
    ASSERT_EQ(s.size(), 1u);
    pts closed = c.points;
    closed.push_back(c.points.front());
    EXPECT_EQ(s[0].points, closed);
    EXPECT_EQ(pen_widths(last_dc).front(), 2);
    t->child = nullptr;
    g->parent = nullptr;
  }
}

// The sides of styles 0 to 6 (left 0 1 3 6, top 0 1 2 5, right 0 2 4 6,
// bottom 0 3 4 5), filled on the screen and as lines 1 unit inside the box
// edges in a metafile, and the curved frames 7 to 10.
TEST_F(BoxFrame, SidesAndCurvesByStyle) {
  const pts left{{0, 0}, {2, 0}, {2, 10}, {0, 10}, {0, 0}}, top{{0, 0}, {20, 0}, {20, 2}, {0, 2}, {0, 0}},
      right{{18, 0}, {20, 0}, {20, 10}, {18, 10}, {18, 0}}, bottom{{0, 8}, {20, 8}, {20, 10}, {0, 10}, {0, 8}};
  const pts left_line{{1, 1}, {1, 9}}, top_line{{1, 1}, {19, 1}}, right_line{{19, 1}, {19, 9}},
      bottom_line{{1, 9}, {19, 9}};
  for (int32_t style = 0; style <= 6; ++style) {
    SCOPED_TRACE(style);
    const bool l = style == 0 || style == 1 || style == 3 || style == 6;
    const bool t = style == 0 || style == 1 || style == 2 || style == 5;
    const bool r = style == 0 || style == 2 || style == 4 || style == 6;
    const bool b = style == 0 || style == 3 || style == 4 || style == 5;
    std::vector<pts> fills, lines;
    for (auto [on, fill, line] : {std::tuple{l, &left, &left_line}, std::tuple{t, &top, &top_line},
                                  std::tuple{r, &right, &right_line}, std::tuple{b, &bottom, &bottom_line}}) {
      if (!on) continue;
      fills.push_back(*fill);
      lines.push_back(*line);
    }
    framed f = make(style);
    f.frame->box.set(0, 0, 20, 10);
    f.frame->value = 2;
    std::vector<pts> got;
    for (const drawn_shape& s : draw(f.frame)) got.push_back(s.points);
    EXPECT_EQ(got, fills);
    got.clear();
    for (const drawn_shape& s : draw(f.frame, true)) got.push_back(s.points);
    EXPECT_EQ(got, lines);
  }
  const struct {
    int32_t style;
    const char* call;
  } curves[] = {
      {7, "ellipse 1 1 58 38"},
      {8, "ellipse 1 1 58 38"},
      {9, "round_rect 1 1 58 38 40 40"},    // corners as round as the frame is high
      {10, "round_rect 1 1 58 38 8 8"},     // twice the corner size
  };
  for (const auto& c : curves) {
    ceq_ptr g(cvariable_box::make_node(c.style));
    ceq_ptr t = parent_of(g.get(), 57);
    g->box.set(0, 0, 60, 40);
    g->value = 2;
    draw(g.get());
    const auto calls = last_dc.record_texts();
    EXPECT_NE(std::find(calls.begin(), calls.end(), c.call), calls.end()) << c.style;
    t->child = nullptr;
    g->parent = nullptr;
  }
}

// The concave corners (11): quarter arcs around the corners joined by the
// straight edges, from (l, bottom - RY) up, with bottom = right = 59 and 39.
// The regular polygons (29, 30) and the stretched octagon and the star (35,
// 36) have their vertices where the polygon helpers put them.
TEST_F(BoxFrame, ConcaveCornersAndPolygons) {
  auto traced = [&](int32_t style) {
    ceq_ptr g(cvariable_box::make_node(style));
    ceq_ptr t = parent_of(g.get(), 57);
    g->box.set(0, 0, 60, 40);
    g->value = 2;
    auto s = draw(g.get());
    t->child = nullptr;
    g->parent = nullptr;
    return s.empty() ? pts{} : s[0].points;
  };
  const pts concave = traced(11);
  ASSERT_GE(concave.size(), 6u);
  EXPECT_EQ(concave[0], (ipoint{1, 35}));
  EXPECT_EQ(concave[1], (ipoint{1, 5}));
  // The straight edges' ends (the arcs between them are drawn in short lines).
  for (const ipoint p : {ipoint{55, 1}, ipoint{59, 35}, ipoint{5, 39}})
    EXPECT_NE(std::find(concave.begin(), concave.end(), p), concave.end()) << p.x << "," << p.y;

  auto rounded = [](const std::vector<frame_fpoint>& v) {
    pts out;
    for (const frame_fpoint& p : v)
      out.push_back({static_cast<int32_t>(p.x + 0.5), static_cast<int32_t>(p.y + 0.5)});
    out.push_back(out.front());
    return out;
  };
  const double lift = std::sin(0.31415926535898) * std::sin(0.31415926535898) * 40 * 0.5;  // e
  // Pentagon: centre (30, trunc(20 + e)), radius trunc((40 - 2) / 2 + e).
  EXPECT_EQ(traced(29), rounded(regular_polygon_points(30, static_cast<int32_t>(20 + lift),
                                                       static_cast<int32_t>(19 + lift), -1.5707963267949, 5)));
  // Hexagon: centre (30, 20), radius 19, starting at the bottom.
  EXPECT_EQ(traced(30), rounded(regular_polygon_points(30, 20, 19, 1.5707963267949, 6)));
  // Octagon: centre (29, 19), radius 19 + 40 sin(pi / 16)^2, widened to the
  // frame's edges by dl and dr.
  const double lift8 = std::sin(0.1963495408493625) * std::sin(0.1963495408493625);
  const auto p8 = regular_polygon_points(29, 19, 19 + 40 * lift8, 0.392699081698725, 8);
  const double dr = std::max(0, static_cast<int32_t>(60 - p8[6].x)), dl = std::max(0, static_cast<int32_t>(p8[2].x));
  pts octagon;
  for (int i = 0; i < 8; ++i) {
    const double x = p8[i].x + ((i >= 1 && i <= 4) ? -dl : dr);
    octagon.push_back({static_cast<int32_t>(x), static_cast<int32_t>(p8[i].y)});
  }
  octagon.push_back(octagon.front());
  EXPECT_EQ(traced(35), octagon);
  // Star: outer points around (30, 20 + e) of radius 20 + e, inner points
  // of radius d sin(pi / 10)^2 + d / 2 with d half the first edge's drop.
  const auto p5 = regular_polygon_points(30, 20 + lift, 20 + lift, -1.5707963267949, 5);
  const double d = (p5[1].y - p5[0].y) * 0.5;
  const auto q5 = regular_polygon_points(30, 20 + lift, d * std::sin(0.31415926535898) * std::sin(0.31415926535898) + d * 0.5,
                                         7.8539816339745006, 5);
  auto tr = [](double x, double y) { return ipoint{static_cast<int32_t>(x), static_cast<int32_t>(y)}; };
  const pts star{tr(p5[0].x, p5[0].y), tr(q5[3].x, q5[3].y), tr(p5[1].x, p5[1].y), tr(q5[4].x, q5[4].y),
                 tr(p5[2].x, p5[2].y), tr(q5[0].x, q5[0].y), tr(p5[3].x, p5[3].y), tr(q5[1].x, p5[0].y),
                 tr(p5[4].x, p5[4].y), tr(q5[2].x, p5[0].y), tr(p5[0].x, p5[0].y)};
  EXPECT_EQ(traced(36), star);
}

}  // namespace
