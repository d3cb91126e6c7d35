// Frame glyph of the box template and the cross-out glyph: sizing by style,
// outlines and sides, fill, native text with its style argument.
#include <gtest/gtest.h>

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

}  // namespace
