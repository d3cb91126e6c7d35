// Radical signs and stretchy integrals: sizing around their content, drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_stretch.h"
#include "core/services/layout_numbers.h"
#include "glyphs/cvariable_integral.h"
#include "glyphs/cvariable_oint_arrow_l.h"
#include "glyphs/cvariable_oint_arrow_r.h"
#include "glyphs/cvariable_ointegral.h"
#include "glyphs/cvariable_rsqrt.h"
#include "glyphs/cvariable_sqrt.h"
#include "tests/glyphs/stretch_glyph_fixture.h"

namespace {

using vq::platform::dc_op;

class RadicalTest : public StretchGlyphTest {
 protected:
  void SetUp() override {
    StretchGlyphTest::SetUp();
    spacing(27, 0.5f);  // overhang 5
    spacing(26, 1);     // gap 10
    spacing(22, 6);     // least height 60
    spacing(23, 2);     // least depth 20
    spacing(29, 1);     // least gap above the ink 10
    spacing(28, 0.3f);  // rule 3
    spacing(78, 4, 1);
    spacing(79, 12, 1);
    spacing(80, 37, 1);  // U = 0.53
    spacing(81, 50, 1);  // r = 0.5
    spacing(82, 20);     // cap 200
    spacing(75, 5);      // least field width 50
  }
  // The sign beside a radicand in a root template at `level`.
  ceq_ptr size(const cvariable& sign, ceq* glyph, ceq* radicand, int32_t level = 0) {
    radicand->next = glyph;
    glyph->prev = radicand;
    ceq_ptr t = owner(radicand, 11, level);
    if (&sign == &cvariable_sqrt::instance)
      cvariable_sqrt::instance.stretch_to(doc, glyph, radicand);
    else
      cvariable_rsqrt::instance.stretch_to(doc, glyph, radicand);
    return t;
  }
  // A radicand 80 x 120, baseline 90, ink 10..115, with one child.
  static ceq* radicand() {
    ceq* r = content(80, 120, 90, 10, 115);
    r->child = ceq::create(ceq_kind_char, 0, 'x');
    r->child->parent = r;
    return r;
  }
};

TEST_F(RadicalTest, SignWrapsTheRadicandAndAgreesOnTheBaseline) {
  ceq* g = cvariable_sqrt::make_node();
  ceq* r = radicand();
  ceq_ptr t = size(cvariable_sqrt::instance, g, r);
  // baseline max(90 - 10 + 10, 60) + 3; depth max(115 - 90 + 10, 20);
  // width 10 + (53 + 20 x 0.5 x 0.53) + 80 + 5
  EXPECT_EQ(g->baseline, 93);
  EXPECT_EQ(g->box.left, 0);
  EXPECT_EQ(g->box.top, 0);
  EXPECT_EQ(g->box.right, 153);
  EXPECT_EQ(g->box.bottom, 128);
  EXPECT_EQ(g->extent.right, 153);
  EXPECT_EQ(g->value, 3);
  // Right by the sign and the gap (68), down by the baseline difference (3).
  EXPECT_EQ(r->box.left, 68);
  EXPECT_EQ(r->box.top, 3);
  EXPECT_EQ(r->box.width(), 80);
}

// The least gap holds below the radicand's ink as above it: a radicand whose
// ink reaches below the least depth less that gap deepens the sign, a
// shallower one leaves the least depth.
TEST_F(RadicalTest, SignReachesTheLeastGapBelowADeepRadicand) {
  struct row {
    int32_t ink_bottom, depth;
  };
  // Baseline 90; least depth 20, least gap 10.
  for (const row& r : {row{90, 20}, row{100, 20}, row{101, 21}, row{150, 70}}) {
    ceq* g = cvariable_sqrt::make_node();
    ceq_ptr t = size(cvariable_sqrt::instance, g, content(80, 160, 90, 10, r.ink_bottom));
    EXPECT_EQ(g->box.height() - g->baseline, r.depth) << r.ink_bottom;
  }
}

TEST_F(RadicalTest, MirroredSignLeavesTheRadicandAtTheOverhang) {
  ceq* g = cvariable_rsqrt::make_node();
  ceq* r = radicand();
  ceq_ptr t = size(cvariable_rsqrt::instance, g, r);
  EXPECT_EQ(g->box.right, 153);
  EXPECT_EQ(r->box.left, 5);
  EXPECT_EQ(g->subtype, 62);
}

TEST_F(RadicalTest, NarrowRadicandsMeetTheMinimumFieldWidth) {
  ceq* g = cvariable_sqrt::make_node();
  ceq* empty = content(20, 100, 80, 0, 100);
  ceq_ptr t = size(cvariable_sqrt::instance, g, empty);
  EXPECT_EQ(empty->box.width(), 50);
  EXPECT_EQ(empty->extent.width(), 50);

  ceq* h = cvariable_sqrt::make_node();
  ceq* narrow = radicand();
  narrow->box.right = 20;
  ceq_ptr u = size(cvariable_sqrt::instance, h, narrow);
  EXPECT_EQ(narrow->box.width(), 20);  // kept, centred in the field: 15 + 68 right
  EXPECT_EQ(narrow->box.left, 83);
  EXPECT_EQ(h->box.width(), 123);      // 10 + 58.3 + the full field 50 + 5
}

TEST_F(RadicalTest, ScriptLevelsThinTheRule) {
  spacing(28, 1);  // 1 pt
  struct row {
    int32_t level;
    int32_t rule;
  };
  // 10 units, times spacing 94 (60 %) at levels 1, 2 and 10, and 0.75 more at 10.
  const row rows[] = {{0, 10}, {1, 6}, {2, 6}, {10, 4}, {3, 10}};
  for (const row& r : rows) {
    ceq* g = cvariable_sqrt::make_node();
    ceq_ptr t = size(cvariable_sqrt::instance, g, radicand(), r.level);
    EXPECT_EQ(g->value, r.rule) << r.level;
  }
}

TEST_F(RadicalTest, DrawnAsOnePolylineEndingInTheBar) {
  ceq_ptr g(cvariable_sqrt::make_node());
  g->box.set(0, 0, 153, 118);
  g->value = 3;
  draw(g.get());
  std::vector<std::string> lines;
  for (const std::string& s : last_dc.record_texts())
    if (s.rfind("move_to", 0) == 0 || s.rfind("line_to", 0) == 0) lines.push_back(s);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[4], "line_to 153 0");

  ceq_ptr m(cvariable_rsqrt::make_node());
  m->box.set(0, 0, 153, 118);
  m->value = 3;
  draw(m.get());
  lines.clear();
  for (const std::string& s : last_dc.record_texts())
    if (s.rfind("move_to", 0) == 0 || s.rfind("line_to", 0) == 0) lines.push_back(s);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "move_to 0 0");
}

TEST_F(RadicalTest, PensAreAtLeastOneUnit) {
  spacing(85, 0);
  spacing(74, -1);
  ceq_ptr g(cvariable_sqrt::make_node());
  g->box.set(0, 0, 100, 100);
  g->value = 0;
  draw(g.get());
  std::vector<int64_t> widths;
  for (const auto& r : last_dc.records())
    if (r.op == dc_op::select_pen && r.args.size() > 1) widths.push_back(r.args[1]);
  ASSERT_GE(widths.size(), 4u);
  widths.pop_back();  // the DC's own pen selected back
  for (int64_t w : widths) EXPECT_GE(w, 1);
}

// The strokes' pens: the tail end 5 / 1.3 -> 4, the tail line 7 / 1.3 x E
// with E = 1 + 0.1 x (250 - 150) / 100 = 1.1 -> 6, the rule 5 for the long
// stroke and the bar; the mirror image draws them in the reverse order.
TEST_F(RadicalTest, EachStrokeHasItsOwnPen) {
  spacing(85, 0.5f);
  spacing(74, 0.7f);
  for (bool mirrored : {false, true}) {
    ceq_ptr g(mirrored ? cvariable_rsqrt::make_node() : cvariable_sqrt::make_node());
    g->box.set(0, 0, 153, 250);
    g->value = 5;
    draw(g.get());
    std::vector<int64_t> widths;  // pen of each move or line, in drawing order
    int64_t pen = 0;
    for (const auto& r : last_dc.records()) {
      if (r.op == dc_op::select_pen && r.args.size() > 1) pen = r.args[1];
      if (r.op == dc_op::line_to) widths.push_back(pen);
    }
    const std::vector<int64_t> expected =
        mirrored ? std::vector<int64_t>{5, 5, 6, 4, 4} : std::vector<int64_t>{4, 6, 5, 5};
    EXPECT_EQ(widths, expected) << (mirrored ? "mirrored" : "plain");
  }
}

class IntegralTest : public StretchGlyphTest {
 protected:
  void SetUp() override {
    StretchGlyphTest::SetUp();
    spacing(98, 15, 1);  // axis 35 at the template's size 100
    spacing(69, 100);    // one whole glyph up to 1000 units
    // "\xint" variant 9 (code 42) at the sign's level 3 (14.5 pt, em 145):
    // 60 x 145 ink, advance 87.
    glyph(42, 60, 0, 40, -100, 100);
  }
  ceq_ptr size(ceq* glyph, ceq* integrand) {
    integrand->next = glyph;
    glyph->prev = integrand;
    ceq_ptr t = owner(integrand, 30, 0);
    glyph->level = 3;
    cvariable_integral::instance.stretch_to(doc, glyph, integrand);
    return t;
  }
};

TEST_F(IntegralTest, HeightFollowsTheContentAboutItsCentre) {
  struct row {
    int32_t height, ext_bottom;
    int32_t sign_height;
  };
  const row rows[] = {
      {240, 240, 239},  // centred: twice the half, less one
      {20, 20, 221},    // small content: never below TeX's displayed integral, 20/9 of the size
      {100, 300, 299},  // ink beyond the box: twice its half, less one
  };
  for (const row& r : rows) {
    ceq* g = cvariable_integral::make_node(1);
    ceq_ptr t = size(g, content(80, r.height, r.height - 20, 0, r.ext_bottom));
    EXPECT_EQ(g->box.height(), r.sign_height) << r.height << " " << r.ext_bottom;
  }
}

TEST_F(IntegralTest, SignsSitOneAdvanceApartOnTheAxis) {
  ceq* g = cvariable_integral::make_node(2);
  ceq_ptr t = size(g, content(80, 240, 190, 0, 240));
  const auto* st = node_info_as<cinfo_stretch>(g);
  EXPECT_EQ(st->whole_glyph, 1);
  EXPECT_EQ(st->variant, 9);
  EXPECT_EQ(g->font.code, 42);
  EXPECT_EQ(g->box.width(), 58 + 87);
  EXPECT_EQ(g->baseline, 239 / 2 + 35);
  draw(g);
  const std::vector<drawn_text> signs = texts();
  ASSERT_EQ(signs.size(), 2u);
  EXPECT_EQ(signs[0].code, 42);
  EXPECT_EQ(signs[1].x - signs[0].x, 87);
}

TEST_F(IntegralTest, MultiLineIntegrandIsCentredOnTheAxis) {
  ceq* g = cvariable_integral::make_node(1);
  ceq* lines = content(80, 200, 40, 0, 200);
  lines->kind = ceq_kind_multibox;
  ceq_ptr t = size(g, lines);
  EXPECT_EQ(lines->baseline, 135);
}

TEST_F(IntegralTest, ContourAndArrowKindsDrawTheirRings) {
  ceq* o = cvariable_ointegral::make_node(2);
  ceq_ptr t = size(o, content(80, 200, 150, 0, 200));
  draw(o);
  EXPECT_EQ(texts().size(), 2u);
  const int32_t e = doc.get_integral_advance(o);
  bool ring = false;
  for (const auto& r : last_dc.records())
    if (r.op == dc_op::ellipse) {
      EXPECT_EQ(r.args[2] - r.args[0], 87 + e);
      EXPECT_EQ(r.args[3] - r.args[1], e);
      ring = true;
    }
  EXPECT_TRUE(ring);

  for (const cvariable_integral* kind :
       {static_cast<const cvariable_integral*>(&cvariable_oint_arrow_r::instance),
        static_cast<const cvariable_integral*>(&cvariable_oint_arrow_l::instance)}) {
    ceq* a = cvariable::make_glyph(kind->own_subtype(), 1, true);
    ceq_ptr u = size(a, content(80, 200, 150, 0, 200));
    draw(a);
    ASSERT_EQ(texts().size(), 2u);
    // "\circlearrowrightcenter" (112) for the clockwise ring, 111 the other way.
    EXPECT_EQ(texts()[1].code, kind->own_subtype() == 43 ? 112 : 111);
  }
}

// The arrow ring is shifted from the centre by 7 % of its width: left for
// the clockwise ring (43), right for the anticlockwise one (44).
TEST_F(IntegralTest, ArrowRingsShiftInTheirOwnDirection) {
  int32_t ring_x[2] = {0, 0};
  int32_t shift = 0;
  for (int32_t i : {0, 1}) {
    ceq* a = cvariable::make_glyph(i == 0 ? 43 : 44, 1, true);
    ceq_ptr u = size(a, content(80, 200, 150, 0, 200));
    shift = round_to_int(0.07 * doc.get_integral_advance(a));
    draw(a);
    ASSERT_EQ(texts().size(), 2u);
    ring_x[i] = texts()[1].x;
  }
  ASSERT_GT(shift, 0);
  EXPECT_EQ(ring_x[1] - ring_x[0], 2 * shift);
}

TEST_F(IntegralTest, MissingContentChangesNothing) {
  ceq_ptr g(cvariable_integral::make_node(1));
  cvariable_integral::instance.stretch_to(doc, g.get(), nullptr);
  EXPECT_EQ(g->box.height(), 0);
}

}  // namespace
