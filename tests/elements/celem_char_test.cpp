#include <gtest/gtest.h>

#include "core/model/ceqn_table.h"
#include "core/model/cinfo_char.h"
#include "elements/celem_accent.h"
#include "elements/celem_char.h"
#include "elements/celem_mathstrut_h.h"
#include "elements/greek_code_remap.h"
#include "platform/dc/recording_dc.h"
#include "editor/ceqn_draw.h"
#include "tests/elements/element_fixture.h"
#include "platform/fonts/font_service.h"
#include "tests/support/fake_services.h"

namespace {

void expect_rect(const myrect& r, int32_t l, int32_t t, int32_t rr, int32_t b) {
  EXPECT_EQ(r.left, l);
  EXPECT_EQ(r.top, t);
  EXPECT_EQ(r.right, rr);
  EXPECT_EQ(r.bottom, b);
}

ceq* plain(int32_t code, int32_t style = 0) {
  ceq* n = celem_char::make_node(celem_char::plain, code);
  n->style = style;
  return n;
}

}  // namespace

// 12 pt, 100 %, baseline displacement 15: m = 10 above the baseline.
TEST_F(ElementTest, PlainCharacterReachesAtLeastTheAscentPart) {
  glyph('x', 500, 0, 500, 0, 500);   // ink 6 wide, 6 high
  glyph('T', 500, 0, 500, 0, 1000);  // ink 12 high
  install_fonts();
  ceq_ptr box = boxed(plain('x'));
  ceq* x = box->child;
  layout(x);
  EXPECT_EQ(x->baseline, 10);
  expect_rect(x->box, 0, 0, 6, 13);  // 10 + descent 3
  expect_rect(x->extent, 0, 4, 6, 10);
  EXPECT_EQ(x->font.ascent, 10);

  x->value = 'T';
  layout(x);
  EXPECT_EQ(x->baseline, 12);
  expect_rect(x->box, 0, 0, 6, 15);
  expect_rect(x->extent, 0, 0, 6, 12);
}

TEST_F(ElementTest, OperatorSymbolsSitOnTheMathAxisWhateverTheirHeight) {
  const uint16_t plus = ceqn_table::get_symbol(378).code;
  const uint16_t pm = ceqn_table::get_symbol(379).code;
  glyph(plus, 500, 0, 500, 250, 500);  // ink 3 high, low
  glyph(pm, 500, 0, 500, 0, 750);
  install_fonts();
  for (int32_t top : {500, 750, 1000}) {
    face.glyphs[plus].ink_top = top;
    install_fonts();
    ceq_ptr box = boxed(celem_char::make_node(celem_char::symbol, 378));
    layout(box->child);
    const myrect& e = box->child->extent;
    // m = 10, De = 1: the ink centre lies (10 + 1) / 2 = 5 above the baseline.
    EXPECT_EQ(box->child->baseline - (e.top + e.bottom) / 2, 5) << top;
  }
  ceq_ptr other = boxed(celem_char::make_node(celem_char::symbol, 379));
  layout(other->child);
  EXPECT_EQ(other->child->baseline, 10);  // measured, not centred
}

// Upper accent (bar: 6 wide, 3 high) over a narrow and a wide character.
TEST_F(ElementTest, UpperAccentIsCentredOverNarrowAndWideInk) {
  const uint16_t bar = ceqn_table::get_symbol(71).code;
  glyph(bar, 500, 0, 500, 500, 750);
  glyph('i', 250, 0, 250, 0, 500);   // 3 wide, 6 high
  glyph('W', 1000, 0, 1000, 0, 750);  // 12 wide, 9 high
  install_fonts();
  struct row {
    int32_t code;
    int32_t accent_left, accent_top, box_w, box_h, baseline;
  };
  // narrow: centred at (3 - 6) / 2 -> -1, the box widens to the accent;
  // wide: the accent sits Ag = 1 above the ink, which pushes everything down 3.
  for (const row& r : {row{'i', 0, 0, 6, 10, 10}, row{'W', 3, 0, 12, 13, 13}}) {
    ceq_ptr box = boxed(plain(r.code));
    ceq* c = box->child;
    ASSERT_TRUE(celem_accent::attach_or_delete(celem_accent::make_node(celem_accent::upper, 2), c));
    layout(c);
    const ceq* a = static_cast<cinfo_char*>(c->info)->accents;
    EXPECT_EQ(a->box.left, r.accent_left) << r.code;
    EXPECT_EQ(a->box.top, r.accent_top) << r.code;
    EXPECT_EQ(a->box.width(), 6);
    EXPECT_EQ(c->box.width(), r.box_w) << r.code;
    EXPECT_EQ(c->box.height(), r.box_h) << r.code;
    EXPECT_EQ(c->baseline, r.baseline) << r.code;
    EXPECT_EQ(c->extent.top, 0) << r.code;  // the extent grows over the accent
  }
}

// Stacked upper accents wider than the ink: the box grows left over the
// first one, and each further accent is still centred over the ink by its
// own width, one point above the one below.
TEST_F(ElementTest, StackedUpperAccentsStayCentredOverTheInk) {
  const uint16_t bar = ceqn_table::get_symbol(71).code;
  glyph(bar, 500, 0, 500, 500, 750);  // 6 wide, 3 high
  glyph('l', 250, 0, 250, 0, 750);    // 3 wide
  install_fonts();
  ceq_ptr box = boxed(plain('l'));
  ceq* c = box->child;
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(celem_accent::attach_or_delete(celem_accent::make_node(celem_accent::upper, 2), c));
  layout(c);
  const ceq* first = static_cast<cinfo_char*>(c->info)->accent_slot[2];
  ASSERT_NE(first, nullptr);
  int n = 0;
  for (const ceq* u = first; u; u = u->next, ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(u->box.left, first->box.left);
  }
  EXPECT_EQ(n, 3);
  for (const ceq* u = first; u->next; u = u->next) EXPECT_EQ(u->box.top - u->next->box.bottom, 1);
  EXPECT_EQ(c->box.left, 0);
  EXPECT_EQ(c->box.width(), 6);
}

TEST_F(ElementTest, ItalicCharacterCarriesItsUpperAccentFurtherRight) {
  const uint16_t bar = ceqn_table::get_symbol(71).code;
  glyph(bar, 500, 0, 500, 500, 750);
  glyph('i', 250, 0, 250, 0, 500);
  install_fonts();
  int32_t offset[2];
  for (int32_t style : {0, 2}) {  // "Math" is upright, "Variables" italic
    ceq_ptr box = boxed(plain('i', style));
    ceq* c = box->child;
    celem_accent::attach_or_delete(celem_accent::make_node(celem_accent::upper, 2), c);
    layout(c);
    const ceq* a = static_cast<cinfo_char*>(c->info)->accents;
    offset[style / 2] = a->box.left - c->extent.left;
  }
  // 7.5 % of 12 pt, through trunc(1.8) = 1 and the halving: one unit.
  EXPECT_EQ(offset[1] - offset[0], 1);
}

TEST_F(ElementTest, PrimesStandAfterTheInkAndStackRightwards) {
  const uint16_t prime = ceqn_table::get_symbol(388).code;
  glyph(prime, 250, 0, 250, 500, 1000);  // 3 wide, 6 high
  glyph('x', 500, 0, 500, 0, 500);
  install_fonts();
  ceq_ptr box = boxed(plain('x'));
  ceq* c = box->child;
  celem_accent::attach_or_delete(celem_accent::make_node(celem_accent::right, 5), c);
  celem_accent::attach_or_delete(celem_accent::make_node(celem_accent::right, 5), c);
  layout(c);
  const ceq* p1 = static_cast<cinfo_char*>(c->info)->accent_slot[1];
  const ceq* p2 = p1->next;
  // prime_offset 7.5 % of 12 pt = 0.9 -> 1 unit after the ink, and after the first prime.
  EXPECT_EQ(p1->box.left, c->extent.right + 1);
  EXPECT_EQ(p2->box.left, p1->box.right + 1);
  // Bottoms prime_height (50 % of 12 = 6) above the baseline.
  EXPECT_EQ(c->baseline - p1->box.bottom, 6);
  EXPECT_EQ(p1->box.top, p2->box.top);
  EXPECT_EQ(c->box.right, p2->box.right);
}

TEST_F(ElementTest, ThroughLineSpansTheInkAtItsMiddle) {
  glyph('x', 500, 0, 500, 0, 500);
  install_fonts();
  ceq_ptr box = boxed(plain('x'));
  ceq* c = box->child;
  celem_accent::attach_or_delete(celem_accent::make_node(celem_accent::overstrike, 1), c);
  layout(c);
  const ceq* a = static_cast<cinfo_char*>(c->info)->accents;
  // Rule thickness: 0.38 pt -> round -> 0, raised to 1.
  EXPECT_EQ(a->box.width(), c->extent.width());
  EXPECT_EQ(a->box.height(), 1);
  EXPECT_EQ(a->box.top, c->extent.top + (c->extent.height() - 1) / 2);
}

TEST_F(ElementTest, CharacterAfterHorizontalStrutTakesItsWidth) {
  glyph('i', 250, 0, 250, 0, 500);  // 3 wide
  install_fonts();
  for (int32_t code : {3, 4, 5}) {
    ceq* strut = celem_mathstrut_h::make_node(code);
    strut->next = plain('i');
    strut->next->prev = strut;
    ceq_ptr box = boxed(strut);
    layout(strut);
    layout(strut->next);
    const ceq* c = strut->next;
    EXPECT_EQ(c->box.width(), 12) << code;  // the strut: 12 pt at 100 %
    const int32_t expected_left = code == 3 ? 4 : code == 5 ? 9 : 0;
    EXPECT_EQ(c->extent.left, expected_left) << code;
  }
}

TEST_F(ElementTest, SumGlyphFollowsEachDocumentsVariant) {
  // Variant 1 is code 33, variant 2 code 47 (slot 9): different widths.
  glyph(33, 1000, 0, 1000, 0, 1000);
  glyph(47, 500, 0, 500, 0, 1000);
  install_fonts();
  const uint16_t shared_before = ceqn_table::get_symbol(450).code;
  ceqn_editor other;
  other.zoom = 100;
  other.set_sum_variant(1);
  doc.set_sum_variant(2);
  ceq_ptr a = boxed(celem_char::make_node(celem_char::symbol, 450));
  ceq_ptr b = boxed(celem_char::make_node(celem_char::symbol, 450));
  celem_char::instance.layout(doc, a->child);
  celem_char::instance.layout(other, b->child);
  celem_char::instance.layout(doc, a->child);  // the other document changed nothing here
  EXPECT_EQ(a->child->box.width(), 6);
  EXPECT_EQ(b->child->box.width(), 12);
  EXPECT_EQ(ceqn_table::get_symbol(450).code, shared_before);  // the shared row is never re-pointed
}

TEST_F(ElementTest, GreekCodesAreRemappedOutsideTheOwnGreekFaces) {
  EXPECT_EQ(remap_greek_code(67), 71);
  EXPECT_EQ(remap_greek_code(126), 119);
  EXPECT_EQ(remap_greek_code(65), 65);
  int changed = 0;
  for (int i = 0; i < 256; ++i) changed += greek_code_remap[i] != i;
  EXPECT_EQ(changed, 47);
}

TEST_F(ElementTest, DrawsPlainCharacterWithItsOriginOnTheBaseline) {
  glyph('x', 500, 0, 500, 0, 500);
  install_fonts();
  ceq_ptr box = boxed(plain('x'));
  ceq* c = box->child;
  layout(c);
  c->box.offset(20, 5);
  vq::platform::recording_dc dc;
  ceqn_draw renderer;
  celem_char::instance.draw(dc, renderer, doc, c);
  // Baseline at box bottom - descent = 18 - 3 = 15; the cell top 9 above it.
  bool found = false;
  for (const auto& r : dc.records()) {
    if (r.op != vq::platform::dc_op::text_out) continue;
    found = true;
    EXPECT_EQ(r.args[0], 20);
    EXPECT_EQ(r.args[1], 15 - 9);
    EXPECT_EQ(r.text, "x");
  }
  EXPECT_TRUE(found);
}

TEST_F(ElementTest, DashIsDrawnAsStretchedMinus) {
  glyph('-', 500, 0, 500, 250, 500);
  glyph('n', 500, 0, 500, 0, 500);
  install_fonts();
  ceq_ptr box = boxed(plain(464));  // en dash, as wide as 'n'
  ceq* c = box->child;
  layout(c);
  EXPECT_EQ(c->box.width(), 6);
  vq::platform::recording_dc dc;
  ceqn_draw renderer;
  celem_char::instance.draw(dc, renderer, doc, c);
  int texts = 0;
  for (const auto& r : dc.records()) {
    if (r.op == vq::platform::dc_op::text_out) {
      ++texts;
      EXPECT_EQ(r.text, "-");
    }
  }
  EXPECT_EQ(texts, 1);
}

// A character beyond the code page that the character's own face lacks is
// measured and drawn in the face that holds it; one that no face holds is a
// "?" of its own face.
TEST_F(ElementTest, CharacterBeyondTheCodePageIsDrawnFromTheFaceThatHoldsIt) {
  vq::platform::fake_face other = vq::test::box_face();
  other.family = "Other";
  other.characters = {0x0101};
  other.default_glyph = {800, 0, 800, 0, 700};
  glyph('?', 500, 0, 250, 0, 500);
  vq::platform::set_font_service_for_tests(
      std::make_unique<vq::platform::fake_font_engine>(std::vector<vq::platform::fake_face>{face, other}));
  struct row {
    int32_t code_point;
    bool own_face;      // drawn from its own face, else from "Other"
    int32_t ink_width;  // 12 pt at 100 %: 1000 thousandths = 12 units
    const char* text;
    int64_t code;       // noted by the DC
  };
  const row rows[] = {
      {0x0101, false, 10, "\xC4\x81", vq::platform::unicode_font_code(0x0101)},
      {0x0378, true, 3, "?", '?'},
  };
  for (const row& r : rows) {
    ceq_ptr box = boxed(celem_char::make_node(celem_char::unicode, r.code_point));
    ceq* c = box->child;
    layout(c);
    EXPECT_EQ(c->box.width(), r.ink_width) << r.code_point;
    mystring own;
    doc.get_node_font_name(c, own);
    EXPECT_STREQ(c->font.face.c_str(), own.c_str());  // the node keeps its own face
    vq::platform::recording_dc dc;
    ceqn_draw renderer;
    celem_char::instance.draw(dc, renderer, doc, c);
    std::string face;
    int texts = 0;
    for (const auto& rec : dc.records()) {
      if (rec.op == vq::platform::dc_op::select_font && !rec.text.empty()) face = rec.text;
      if (rec.op != vq::platform::dc_op::text_out) continue;
      ++texts;
      EXPECT_EQ(face, r.own_face ? std::string(own.c_str()) : "Other") << r.code_point;
      EXPECT_EQ(rec.text, r.text) << r.code_point;
      EXPECT_EQ(rec.args[2], r.code) << r.code_point;
    }
    EXPECT_EQ(texts, 1) << r.code_point;
  }
}
