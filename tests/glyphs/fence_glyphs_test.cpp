// Vertical fences, double brackets, corners, the fallback glyph and the
// angle brackets: sizing by fence alignment mode, glyph or pieces, drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceqn_kind_table.h"
#include "core/model/cinfo_stretch.h"
#include "glyphs/cvariable_langle.h"
#include "glyphs/cvariable_lbbracket.h"
#include "glyphs/cvariable_lbrace.h"
#include "glyphs/cvariable_lbracket.h"
#include "glyphs/cvariable_lceil.h"
#include "glyphs/cvariable_lfloor.h"
#include "glyphs/cvariable_lopenbracket.h"
#include "glyphs/cvariable_lparen.h"
#include "glyphs/cvariable_rangle.h"
#include "glyphs/cvariable_rbbracket.h"
#include "glyphs/cvariable_rbrace.h"
#include "glyphs/cvariable_rbracket.h"
#include "glyphs/cvariable_rceil.h"
#include "glyphs/cvariable_rfloor.h"
#include "glyphs/cvariable_ropenbracket.h"
#include "glyphs/cvariable_rparen.h"
#include "glyphs/cvariable_ulcorner.h"
#include "glyphs/cvariable_ullcorner.h"
#include "glyphs/cvariable_unknown.h"
#include "tests/glyphs/stretch_glyph_fixture.h"

namespace {

class FenceGlyphTest : public StretchGlyphTest {
 protected:
  void SetUp() override {
    StretchGlyphTest::SetUp();
    spacing(0, 0);      // no overhang
    spacing(84, 2);     // steps of 20 units
    spacing(98, 15, 1); // 15 % below the baseline: a = 85, b = 15, axis c = 35
    spacing(67, 0);     // the largest variant decides
    glyph(45, 50, 0, 50, 20, 30);  // the minus sign: ink 20..30 above the baseline
  }

  // Sizes `glyph` (of `fence`) beside a content box in a fence template of
  // the mode and steps; the template owns both and is returned.
  ceq_ptr size(const cvariable_fence& fence, ceq* glyph, ceq* content_box, int32_t mode,
               int32_t steps = 0) {
    content_box->next = glyph;
    glyph->prev = content_box;
    ceq_ptr t = owner(content_box, 0, 0, mode, steps);
    fence.stretch_to(doc, glyph, content_box);
    return t;
  }
  // The default content: 80 wide, 151 high, baseline 120, ink 5..140.
  static ceq* usual() { return content(80, 151, 120, 5, 140); }
  static const cinfo_stretch* stretch_of(const ceq* g) { return node_info_as<cinfo_stretch>(g); }
};

TEST_F(FenceGlyphTest, HeightAndBaselineByAlignmentMode) {
  struct row {
    int32_t mode, steps;
    int32_t height;
    int32_t lparen_base, lbracket_base;
    int32_t content_base;
  };
  const row rows[] = {
      // Centred on the axis, twice the ink's reach above it (120 - 5 - 35):
      // the content's height (151) would leave its ink poking out at the top.
      {0, 0, 160, 115, 115, 120},
      {1, 2, 180, 140, 140, 120},  // ink bottom + 2 steps; half the steps below
      {2, 0, 140, 105, 105, 110},  // the content is centred on the axis too
      {3, 0, 140, 114, 115, 120},  // the size + whole steps of the ink's excess (35 -> 2 x 20)
      {4, 0, 140, 95, 95, 110},    // centred on the minus sign
      {5, 1, 120, 95, 102, 120},   // fixed; the parentheses split the steps evenly
  };
  for (const row& r : rows) {
    ceq* lp = cvariable_lparen::make_node();
    ceq_ptr t1 = size(cvariable_lparen::instance, lp, usual(), r.mode, r.steps);
    ceq* lb = cvariable_lbracket::make_node();
    ceq_ptr t2 = size(cvariable_lbracket::instance, lb, usual(), r.mode, r.steps);
    EXPECT_EQ(lp->box.height(), r.height) << "mode " << r.mode;
    EXPECT_EQ(lb->box.height(), r.height) << "mode " << r.mode;
    EXPECT_EQ(lp->baseline, r.lparen_base) << "mode " << r.mode;
    EXPECT_EQ(lb->baseline, r.lbracket_base) << "mode " << r.mode;
    EXPECT_EQ(t1->child->baseline, r.content_base) << "mode " << r.mode;
    EXPECT_EQ(lp->box.left, 0);
    EXPECT_EQ(lp->box.top, 0);
    EXPECT_EQ(lp->extent.bottom, lp->box.bottom);
    EXPECT_EQ(lp->extent.right, lp->box.right);
  }
}

TEST_F(FenceGlyphTest, EmptyContentGetsTheLeastHeightAndUnknownModesKeepTheLastLayout) {
  ceq* g = cvariable_lparen::make_node();
  ceq_ptr t = size(cvariable_lparen::instance, g, content(0, 0, 0, 0, 0), 0);
  EXPECT_EQ(g->box.height(), 20);  // 2 pt

  ceq* h = cvariable_lbracket::make_node();
  h->box.set(0, 0, 0, 77);
  h->baseline = 33;
  ceq_ptr u = size(cvariable_lbracket::instance, h, usual(), 6);
  EXPECT_EQ(h->box.height(), 77);
  EXPECT_EQ(h->baseline, 33);
  EXPECT_EQ(u->child->baseline, 120);
}

TEST_F(FenceGlyphTest, NegativeOverhangNeverSqueezesTheInkBelowTwoPoints) {
  spacing(0, -3);  // -30 units
  ceq* g = cvariable_lparen::make_node();
  ceq_ptr t = size(cvariable_lparen::instance, g, content(10, 10, 8, 0, 10), 1);
  // g becomes (20 - 10) / 2 = 5: ink bottom 10 + 2 x 5
  EXPECT_EQ(g->box.height(), 20);
}

TEST_F(FenceGlyphTest, MissingPartsChangeNothing) {
  ceq_ptr g(cvariable_lparen::make_node());
  ceq_ptr c(usual());
  cvariable_lparen::instance.stretch_to(doc, g.get(), c.get());  // no parent
  cvariable_lparen::instance.stretch_to(doc, nullptr, c.get());
  EXPECT_EQ(g->box.height(), 0);
  EXPECT_EQ(g->box.width(), 0);
}

TEST_F(FenceGlyphTest, TallContentIsBuiltFromPiecesWithEachMembersWidth) {
  // "\lparen" pieces: top 87 (40 wide), extender 86, bottom 85 (30 wide).
  glyph(87, 50, 0, 40, 0, 60);
  glyph(86, 50, 0, 40, 0, 50);
  glyph(85, 50, 0, 30, 0, 60);
  // Braces: top 55 / 59, middle 54 / 58, bottom 52 / 56, extender 53 / 57.
  glyph(55, 50, 5, 45, 0, 60);
  glyph(54, 50, 15, 45, 0, 60);
  glyph(52, 50, 0, 40, 0, 60);
  glyph(53, 50, 0, 10, 0, 50);
  glyph(59, 50, 0, 40, 0, 60);
  glyph(58, 50, 0, 30, 0, 60);
  glyph(56, 50, 0, 40, 0, 60);
  glyph(57, 50, 0, 10, 0, 50);
  struct row {
    const cvariable_fence* fence;
    int32_t width;
    uint16_t record_code;  // the braces keep their top piece
  };
  const row rows[] = {
      {&cvariable_lparen::instance, 40, 93},  // top piece
      {&cvariable_lbrace::instance, 30, 55},  // top 40 + top bearing 5 - middle bearing 15
      {&cvariable_rbrace::instance, 60, 59},  // top 40 - extender 10 + middle 30
  };
  for (const row& r : rows) {
    ceq* g = cvariable::make_glyph(r.fence->own_subtype(), 0, true);
    ceq_ptr t = size(*r.fence, g, content(80, 400, 300, 0, 400), 0);
    EXPECT_EQ(stretch_of(g)->whole_glyph, 0) << r.fence->own_subtype();
    EXPECT_EQ(g->box.width(), r.width) << r.fence->own_subtype();
    EXPECT_EQ(g->font.code, r.record_code) << r.fence->own_subtype();
  }
}

TEST_F(FenceGlyphTest, CeilingsKeepTheWidthOfVariantZero) {
  for (int32_t i = 0; i <= 9; ++i)
    glyph(static_cast<uint16_t>(93 + i), 50, 0, 20 + i, 0, 100 + 20 * i);
  ceq* ceil = cvariable_lceil::make_node();
  // Content as far above the axis as below it: the glyphs are its height.
  ceq_ptr t1 = size(cvariable_lceil::instance, ceil, content(80, 235, 153, 1, 235), 0);
  ceq* paren = cvariable_lparen::make_node();
  ceq_ptr t2 = size(cvariable_lparen::instance, paren, content(80, 235, 153, 1, 235), 0);
  EXPECT_EQ(stretch_of(ceil)->whole_glyph, 1);
  EXPECT_EQ(stretch_of(ceil)->variant, 7);
  EXPECT_EQ(ceil->box.width(), 20);
  EXPECT_EQ(ceil->font.code, 93);
  EXPECT_EQ(paren->box.width(), 27);
  EXPECT_EQ(paren->font.code, 100);
  // Both draw variant 7 stretched into their box.
  draw(ceil);
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0].code, 100);
}

TEST_F(FenceGlyphTest, LeftDoubleBracketKeepsVariantZeroRightTakesItsVariant) {
  for (int32_t i = 0; i <= 9; ++i) {
    glyph(static_cast<uint16_t>(33 + i), 50, 0, 20 + i, 0, 100 + 20 * i);
    glyph(static_cast<uint16_t>(43 + i), 50, 0, 40 + i, 0, 100 + 20 * i);
  }
  ceq* l = cvariable_lbbracket::make_node();
  ceq* r = cvariable_rbbracket::make_node();
  ceq_ptr t1 = size(cvariable_lbbracket::instance, l, content(80, 235, 153, 1, 235), 0);
  ceq_ptr t2 = size(cvariable_rbbracket::instance, r, content(80, 235, 153, 1, 235), 0);
  EXPECT_EQ(stretch_of(l)->variant, 7);
  EXPECT_EQ(l->box.width(), 20);
  EXPECT_EQ(r->box.width(), 47);
  draw(l);
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0].code, 40);
}

TEST_F(FenceGlyphTest, ScriptLevelsMeasureInTheirMembersSizeGroup) {
  // Slot 14 of the first script group (30) names a face whose glyphs are wider.
  vq::platform::fake_face script = face;
  script.family = "VQScriptFace";
  script.default_glyph = {900, 0, 900, 0, 500};
  add_face(script);
  doc.get_font_name(14 + 16) = "VQScriptFace";
  doc.get_font_name(14) = "VQFullFace";  // unknown: the default face
  // Level 1 is 5 pt: em 50, so the default glyph is 25 wide and the script one 45.
  ceq* l = cvariable_lbbracket::make_node();
  ceq* r = cvariable_rbbracket::make_node();
  ceq* u = cvariable_unknown::make_node();
  ceq* c = content(40, 40, 30, 0, 40);
  c->next = l;
  l->next = r;
  r->next = u;
  ceq_ptr t = owner(c, 0, 1, 0);
  for (ceq* g : {l, r, u})
    static_cast<const cvariable_fence*>(get_node_element(g))->stretch_to(doc, g, c);
  EXPECT_EQ(l->box.width(), 45);
  EXPECT_EQ(u->box.width(), 45);
  EXPECT_EQ(r->box.width(), 25);
  // Drawing takes the whole glyph from the full-size group.
  draw(l);
  bool full_size_face = false;
  for (const auto& rec : last_dc.records())
    if (rec.op == vq::platform::dc_op::select_font && rec.text == "VQFullFace") full_size_face = true;
  EXPECT_TRUE(full_size_face);
}

// Which vertical fences take their faces from the size group of a script
// level, for the whole glyph when sizing, for the pieces when sizing and for
// the whole glyph when drawing. At level 1 every slot's script-group face has
// glyphs 45 units wide, the full-size faces 25.
TEST_F(FenceGlyphTest, EachMemberTakesItsOwnSizeGroupFlags) {
  vq::platform::fake_face script = face;
  script.family = "VQScriptFace";
  script.default_glyph = {900, 0, 900, 0, 500};
  add_face(script);
  for (int32_t slot : {9, 12, 13, 14}) {
    doc.get_font_name(slot) = "VQFullFace";
    doc.get_font_name(slot + 16) = "VQScriptFace";
  }
  struct row {
    const cvariable_fence* fence;
    bool whole, pieces, drawing;  // group of a script level used
  };
  const row rows[] = {
      {&cvariable_lparen::instance, true, true, true},
      {&cvariable_rparen::instance, true, true, true},
      {&cvariable_lbracket::instance, true, true, false},
      {&cvariable_rbracket::instance, false, true, false},
      {&cvariable_lbrace::instance, true, true, false},
      {&cvariable_rbrace::instance, true, false, false},
      {&cvariable_lfloor::instance, true, false, false},
      {&cvariable_rfloor::instance, false, false, false},
      {&cvariable_lceil::instance, false, false, false},
      {&cvariable_rceil::instance, false, false, false},
      {&cvariable_lopenbracket::instance, false, false, false},
      {&cvariable_ropenbracket::instance, false, false, false},
  };
  for (const row& r : rows) {
    const int32_t subtype = r.fence->own_subtype();
    SCOPED_TRACE(subtype);
    // Short content: the whole glyph, measured and drawn.
    ceq* whole = cvariable::make_glyph(subtype, 0, true);
    ceq* c = content(40, 40, 30, 0, 40);
    c->next = whole;
    whole->prev = c;
    ceq_ptr t = owner(c, 0, 1, 0);
    r.fence->stretch_to(doc, whole, c);
    ASSERT_EQ(stretch_of(whole)->whole_glyph, 1);
    EXPECT_EQ(std::string(whole->font.face.data(), whole->font.face.length()) == "VQScriptFace", r.whole);
    draw(whole);
    bool script_face = false;
    for (const auto& rec : last_dc.records())
      if (rec.op == vq::platform::dc_op::select_font && rec.text == "VQScriptFace") script_face = true;
    EXPECT_EQ(script_face, r.drawing);
    // Tall content: pieces, whose widths give the member's width.
    if (subtype >= 11 && subtype <= 14) continue;  // floors and ceilings keep the record's width
    ceq* built = cvariable::make_glyph(subtype, 0, true);
    ceq* tall = content(40, 400, 300, 0, 400);
    tall->next = built;
    built->prev = tall;
    ceq_ptr t2 = owner(tall, 0, 1, 0);
    r.fence->stretch_to(doc, built, tall);
    ASSERT_EQ(stretch_of(built)->whole_glyph, 0);
    EXPECT_EQ(built->box.width(), r.pieces ? 45 : 25);
  }
}

TEST_F(FenceGlyphTest, FallbackGlyphSizesAsTheLeftDoubleBracket) {
  ceq* u = cvariable_unknown::make_node();
  ceq* l = cvariable_lbbracket::make_node();
  EXPECT_EQ(u->subtype, -1);
  ASSERT_NE(stretch_of(u), nullptr);
  ceq_ptr t1 = size(cvariable_unknown::instance, u, usual(), 2);
  ceq_ptr t2 = size(cvariable_lbbracket::instance, l, usual(), 2);
  EXPECT_EQ(u->box.right, l->box.right);
  EXPECT_EQ(u->box.bottom, l->box.bottom);
  EXPECT_EQ(u->baseline, l->baseline);
  EXPECT_EQ(get_node_element(u), &cvariable_unknown::instance);
}

TEST_F(FenceGlyphTest, CornersTakeTheLineThicknessAndDrawSquareArms) {
  // Line thickness: 5.8 % of 10 pt = 5.8 units -> 6; bold 20 % more -> 7.
  ceq* g = cvariable_ulcorner::make_node();
  ceq_ptr t = size(cvariable_ulcorner::instance, g, usual(), 0);
  EXPECT_EQ(g->value, 6);
  g->font.face_flags = myfont::face_bold;
  cvariable_ulcorner::instance.stretch_to(doc, g, t->child);
  EXPECT_EQ(g->value, 7);

  ceq* two = cvariable_ullcorner::make_node();
  ceq_ptr t2 = size(cvariable_ullcorner::instance, two, usual(), 0);
  two->box.set(0, 0, 30, 200);
  two->value = 6;
  draw(two);
  std::vector<std::string> lines;
  for (const std::string& s : last_dc.record_texts())
    if (s.rfind("move_to", 0) == 0 || s.rfind("line_to", 0) == 0 || s.rfind("select_pen", 0) == 0)
      lines.push_back(s);
  const std::vector<std::string> expected = {
      "select_pen 0 6 0",                                            // solid, 6 wide, black
      "move_to 27 3", "line_to 3 3", "line_to 3 27",                 // upper-left
      "move_to 3 173", "line_to 3 197", "line_to 27 197",            // lower-left
  };
  ASSERT_GE(lines.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << i;
}

TEST_F(FenceGlyphTest, CornerStrokeWidthIsAtLeastOne) {
  for (int32_t value : {0, 1, -5}) {
    ceq_ptr g(cvariable_ulcorner::make_node());
    g->box.set(0, 0, 30, 100);
    g->value = value;
    draw(g.get());
    bool found = false;
    for (const auto& r : last_dc.records())
      if (r.op == vq::platform::dc_op::select_pen && r.args.size() > 1 && r.args[0] == 0) {
        EXPECT_EQ(r.args[1], 1) << value;
        found = true;
        break;
      }
    EXPECT_TRUE(found);
  }
}

TEST_F(FenceGlyphTest, AngleBracketsShareSizeAndWidenForTallContent) {
  struct row {
    int32_t mode, steps;
    int32_t ink_height;
    int32_t width, height;
  };
  const row rows[] = {
      {0, 0, 135, 25, 151},   // a quarter of the size
      // A seventh of the ink height; the glyphs pass the ink, which reaches
      // far below the content's box: 2 x (280 - 110 + 35).
      {0, 0, 280, 40, 410},
      {5, 0, 280, 25, 100},   // mode 5 keeps the quarter
      {5, 1, 135, 25, 120},   // D + n u summed as floats
  };
  for (const row& r : rows) {
    ceq* l = cvariable_langle::make_node();
    ceq* rr = cvariable_rangle::make_node();
    ceq* c = content(80, 151, 110, 0, r.ink_height);
    c->next = l;
    l->prev = c;
    l->next = rr;
    rr->prev = l;
    ceq_ptr t = owner(c, 0, 0, r.mode, r.steps);
    cvariable_langle::instance.stretch_to(doc, l, c);
    cvariable_rangle::instance.stretch_to(doc, rr, c);
    EXPECT_EQ(l->box.width(), r.width) << r.mode << " " << r.ink_height;
    EXPECT_EQ(l->box.height(), r.height) << r.mode << " " << r.ink_height;
    EXPECT_EQ(rr->box.right, l->box.right);
    EXPECT_EQ(rr->box.bottom, l->box.bottom);
    EXPECT_EQ(rr->baseline, l->baseline);
    EXPECT_EQ(l->info, nullptr);
  }
}

TEST_F(FenceGlyphTest, AngleWedgeIsABandOnScreenAndALineInAMetafile) {
  ceq_ptr g(cvariable_langle::make_node());
  g->box.set(0, 0, 25, 100);
  g->value = 4;
  draw(g.get());
  std::vector<std::string> rec = last_dc.record_texts();
  auto has = [&](const std::string& s) {
    for (const std::string& r : rec)
      if (r == s) return true;
    return false;
  };
  EXPECT_TRUE(has("select_pen 0 0 0"));  // hairline outline
  EXPECT_TRUE(has("polygon 21 0 25 0 4 50 25 100 21 100 0 50"));
  EXPECT_TRUE(has("stroke_and_fill_path"));

  draw(g.get(), true);
  rec = last_dc.record_texts();
  EXPECT_TRUE(has("select_pen 0 4 0"));
  EXPECT_TRUE(has("move_to 21 0"));
  EXPECT_TRUE(has("line_to 0 50"));
  EXPECT_TRUE(has("line_to 21 100"));
}

}  // namespace
