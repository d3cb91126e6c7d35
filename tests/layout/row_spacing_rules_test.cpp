// Spacing rules of a row that only some neighbours reach: kerning into the
// first or last element of a neighbouring template, the prime's gap after an
// accented character or a right-accent template, the fence gaps before
// scripts after a curved fence, and a template before a space.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/model/ceq.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq_tree.h"
#include "core/model/ceqn_table.h"
#include "platform/fonts/fake_font_engine.h"
#include "platform/fonts/font_service.h"
#include "core/services/layout_numbers.h"
#include "core/tables/spacing_index.h"
#include "elements/celem_box.h"
#include "tests/layout/layout_fixture.h"
#include "tests/support/native_rows.h"

namespace vq::test {
namespace {

class row_spacing_rules : public layout_test {
 protected:
  // Reads the row, lays it out and makes it the document's root.
  ceq* row(const std::string& text) {
    ceq* root = read_content_row(text).release();
    EXPECT_NE(root, nullptr) << text;
    delete_node_tree(doc.root);
    doc.set_root(root);
    if (root) doc.relayout_full(root);
    return root;
  }
  void set_spacing(int32_t index, float value, int32_t unit = cunit::percent) {
    doc.spacings[index] = cunit(unit, value);
  }
  static ceq* nth(ceq* box, int i) {
    ceq* c = box->child;
    while (c && i-- > 0) c = c->next;
    return c;
  }
  static int32_t width(const myrect& r) { return r.width(); }
};

// Templates whose first box a neighbour kerns into, by subtype: on the right
// of a character 21 to 23 and 48 to 50, and 43 to 46 and 63 when spacing 143
// is 1; on the left also 30 to 39. The first box holds "+y" (right) or "y+"
// (left), so that kerning (against '+' or 'y') differs from the gap of the
// template's own spacing class.
TEST_F(row_spacing_rules, KerningIntoNeighbouringTemplates) {
  struct template_case {
    int32_t subtype;
    const char* before;  // the template up to its first box's content
    const char* after;   // the rest of the template
    bool right, left;    // kerned against with spacing 143 at 1
    bool bar;            // qualifies only through spacing 143
  };
  // clang-format off
  const template_case cases[] = {
      {21, "\\T(21){\\B{", "}\\B{\\C(v)}\\B{\\C(v)}}", true, true, false},
      {22, "\\T(22){\\B{", "}\\B{\\C(w)}}", true, true, false},
      {23, "\\T(23,2){\\B{", "}\\B{\\C(x)}}", true, true, false},
      {30, "\\T(30,0){\\B{", "}\\I(0,1)}", false, true, false},
      {34, "\\T(34,1){\\B{", "}\\B{\\C(i)}\\B{\\C(i)}\\I(0,1)}", false, true, false},
      {35, "\\T(35,2){\\B{", "}\\L(450,1)}", false, true, false},
      {39, "\\T(39,0){\\B{", "}\\B{\\C(n)}\\B{\\C(n)}\\L(450,1)}", false, true, false},
      {43, "\\T(43,2){\\B{", "}\\V(30)}", true, true, true},
      {44, "\\T(44){\\B{", "}\\V(30)}", true, true, true},
      {45, "\\T(45,2){\\B{", "}\\V(23)}", true, true, true},
      {46, "\\T(46){\\B{", "}\\V(23)}", true, true, true},
      {48, "\\T(48){\\B{", "}\\A(0,3)}", true, true, false},
      {49, "\\T(49){\\B{", "}\\A(0,3)}", true, true, false},
      {50, "\\T(50){\\B{", "}\\A(0,3)}", true, true, false},
      {63, "\\T(63,2){\\B{", "}\\V(23)}", true, true, true},
      {6,  "\\T(6){\\B{", "}\\B{\\C(2)}\\V(23)}", false, false, false},  // a fraction: never
  };
  // clang-format on
  for (const template_case& c : cases) {
    for (float bar_rule : {0.0f, 1.0f}) {
      SCOPED_TRACE(testing::Message() << "subtype " << c.subtype << " spacing 143 " << bar_rule);
      set_spacing(bar_scripts_use_char_gaps, bar_rule, cunit::none);
      const bool right = c.right && (!c.bar || bar_rule == 1.0f);
      const bool left = c.left && (!c.bar || bar_rule == 1.0f);

      // A character before the template kerns against the first element.
      ceq* r = row(std::string("\\B{\\C(x)") + c.before + "\\C(+y)" + c.after + "}");
      ASSERT_NE(r, nullptr);
      ceq* x = nth(r, 0);
      ceq* t = nth(r, 1);
      ceq* first = t->child->child;
      const int32_t a = celem_box::pair_advance(&doc, x, first);
      const int32_t kerned = first->box.left + t->child->box.left < a ? a : width(x->box);
      if (right)
        EXPECT_EQ(celem_box::pair_advance(&doc, x, t), kerned);
      else
        EXPECT_NE(celem_box::pair_advance(&doc, x, t), kerned);

      // The template before a character: its first box's last element.
      r = row(std::string("\\B{") + c.before + "\\C(y+)" + c.after + "\\C(z)}");
      ASSERT_NE(r, nullptr);
      t = nth(r, 0);
      ceq* z = nth(r, 1);
      ceq* last = last_sibling(t->child->child);
      const int32_t b = celem_box::pair_advance(&doc, last, z);
      const int32_t off = last->box.left + t->child->box.left;
      const int32_t prime = c.subtype == 50 ? static_cast<int16_t>(round_to_int(doc.unit_to_device(
                                                  doc.get_spacing(prime_after_gap), 10.0f)) + z->font.bearing)
                                            : 0;
      const int32_t kerned_left = width(t->box) - off < b ? off + prime + b : prime + width(t->box);
      if (left)
        EXPECT_EQ(celem_box::pair_advance(&doc, t, z), kerned_left);
      else
        EXPECT_NE(celem_box::pair_advance(&doc, t, z), kerned_left);
    }
  }
}

// The prime's gap (spacing 102) follows a character that carries an accent in
// its right position into the next advance, by the pair's tail rule, and a
// right-accent template (50) into its advance before anything but a
// subscript. Measured as the change of the advance when the gap grows by
// 20 units (2 pt at this zoom). A prime offset of -40 % puts a prime 30
// units wide over the ink (40 wide), so that the box is as wide as the ink.
TEST_F(row_spacing_rules, PrimeGapFollowsTheAccentedItem) {
  platform::fake_face face = platform::default_fake_face();
  face.glyphs[ceqn_table::get_symbol(388).code] = platform::fake_glyph{500, 100, 400, 0, 700};  // "\\prime"
  platform::set_font_service_for_tests(
      std::make_unique<platform::fake_font_engine>(std::vector<platform::fake_face>{face}));
  struct prime_case {
    const char* text;
    float prime_offset;  // spacing 100, percent
    int32_t delta;       // change of the first item's advance
  };
  // clang-format off
  const prime_case cases[] = {
      {"\\B{\\A(1,5){\\C(x)}\\C(y)}", 7.5f, 20},                     // P-P, tail A
      {"\\B{\\A(1,5){\\C(x)}\\A(0,5){\\C(y)}}", 7.5f, 20},          // P-P before a left accent
      {"\\B{\\A(1,5){\\C(x)}\\S(57)}", 7.5f, 20},                     // P-S, tail A
      {"\\B{\\A(1,5){\\S(57)}\\C(y)}", 7.5f, 20},                     // S-P, tail A
      {"\\B{\\A(1,5){\\S(57)}\\S(57)}", 7.5f, 20},                    // S-S, tail B
      {"\\B{\\A(1,5){\\W(AB)}\\C(y)}", 7.5f, 20},                     // W-P, tail B
      {"\\B{\\C(x)\\A(0,5){\\C(y)}}", 7.5f, 20},                      // before a left prime
      {"\\B{\\A(1,5){\\S(57)}\\A(2,2){\\S(57)}}", 7.5f, 20},         // S-S before an accented symbol
      {"\\B{\\A(1,5){\\S(57)}\\W(AB)}", 7.5f, 20},                    // S-W, tail B
      {"\\B{\\A(1,5){\\S(57)}\\W(AB)}", -40.0f, 0},                   // S-W, box as the ink: no e
      {"\\B{\\A(1,5){\\S(57)}\\S(57)}", -40.0f, 20},                  // S-S, box as the ink
      {"\\B{\\A(2,2){\\C(x)}\\C(y)}", 7.5f, 0},                       // an upper accent: no prime gap
      {"\\B{\\A(1,5){\\C(x)}\\T(17){\\B{\\C(2)}}}", 7.5f, 0},        // P-T: no prime gap
      {"\\B{\\A(1,5){\\S(57)}\\T(17){\\B{\\C(2)}}}", 7.5f, 20},      // S-T, box wider than the ink
      {"\\B{\\A(1,5){\\S(57)}\\T(17){\\B{\\C(2)}}}", -40.0f, 20},    // S-T, box as wide as the ink
      {"\\B{\\T(50){\\B{\\C(-)}\\A(1,5)}\\C(y)}", 7.5f, 20},         // right-accent template, T-P kerned
      {"\\B{\\T(50){\\B{}\\A(1,5)}\\C(y)}", 7.5f, 20},                // T-P by the gap table
      {"\\B{\\T(50){\\B{\\C(-)}\\A(1,5)}\\T(17){\\B{\\C(2)}}}", 7.5f, 20},  // T-T kerned
      {"\\B{\\T(50){\\B{\\C(-)}\\A(1,5)}\\T(16){\\B{\\C(2)}}}", 7.5f, 0},   // ... not before a subscript
      {"\\B{\\T(50){\\B{}\\A(1,5)}\\T(17){\\B{\\C(2)}}}", 7.5f, 20},  // T-T by the gaps
      {"\\B{\\T(50){\\B{}\\A(1,5)}\\T(16){\\B{\\C(2)}}}", 7.5f, 0},   // ... not before a subscript
  };
  // clang-format on
  for (const prime_case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " offset " << c.prime_offset);
    set_spacing(prime_offset, c.prime_offset);
    set_spacing(prime_after_gap, 0);
    ceq* r = row(c.text);
    ASSERT_NE(r, nullptr);
    ceq* l = nth(r, 0);
    const int32_t without = celem_box::pair_advance(&doc, l, l->next);
    set_spacing(prime_after_gap, 20);  // 20 % of 10 pt = 20 units
    EXPECT_EQ(celem_box::pair_advance(&doc, l, l->next) - without, c.delta);
  }
}

// Before a script template, a fence whose right glyph is curved (a right
// parenthesis, brace or angle bracket) leaves the fence gaps (115, 116);
// other templates the template gaps (89, 90).
TEST_F(row_spacing_rules, CurvedFenceTakesTheFenceGapsBeforeScripts) {
  set_spacing(template_superscript_before_gap, 10);
  set_spacing(template_subscript_before_gap, 20);
  set_spacing(fence_superscript_before_gap, 30);
  set_spacing(fence_subscript_before_gap, 40);
  struct fence_case {
    const char* fence;
    bool curved;
  };
  const fence_case fences[] = {
      {"\\T(2,2){\\B{\\C(a)}\\V(4)}", true},  {"\\T(2,2){\\B{\\C(a)}\\V(8)}", true},
      {"\\T(0,2){\\B{\\C(a)}\\V(3)\\V(10)}", true}, {"\\T(2,2){\\B{\\C(a)}\\V(6)}", false},
      {"\\T(1,2){\\B{\\C(a)}\\V(4)}", false},  // a left fence has no right glyph
      {"\\T(6){\\B{\\C(1)}\\B{\\C(2)}\\V(23)}", false},
  };
  struct script_case {
    const char* script;
    int32_t template_gap, fence_gap;
  };
  const script_case scripts[] = {
      {"\\T(15){\\B{\\C(i)}\\B{\\C(j)}}", 20, 40}, {"\\T(16){\\B{\\C(i)}}", 20, 40},
      {"\\T(17){\\B{\\C(i)}}", 10, 30},            {"\\T(18){\\B{\\C(i)}\\B{\\C(j)}}", 20, 40},
      {"\\T(19){\\B{\\C(i)}}", 20, 40},            {"\\T(20){\\B{\\C(i)}}", 10, 30},
  };
  for (const fence_case& f : fences) {
    for (const script_case& s : scripts) {
      SCOPED_TRACE(std::string(f.fence) + " " + s.script);
      ceq* r = row(std::string("\\B{") + f.fence + s.script + "\\C(x)}");
      ASSERT_NE(r, nullptr);
      ceq* l = nth(r, 0);
      EXPECT_EQ(celem_box::pair_advance(&doc, l, l->next) - width(l->box), f.curved ? s.fence_gap : s.template_gap);
    }
  }
}

// A template before a space: type 0 takes one point off; every other type,
// the thin spaces 30 to 39 too, leaves the template its plain width. A thin
// space advances by its own signed width, so counting it into the template's
// advance as well moved what follows twice as far (over the script's base).
TEST_F(row_spacing_rules, TemplateBeforeASpace) {
  for (int32_t type : {0, 5, 29, 30, 31, 33, 35, 36, 39, 40}) {
    SCOPED_TRACE(type);
    ceq* r = row("\\B{\\T(6){\\B{\\C(1)}\\B{\\C(2)}\\V(23)}\\SP(" + std::to_string(type) + ")\\C(x)}");
    ASSERT_NE(r, nullptr);
    ceq* t = nth(r, 0);
    ceq* space = nth(r, 1);
    if (!space || space->kind != ceq_kind_space) continue;  // a type the reader drops
    int32_t expected = width(t->box);
    if (type == 0) expected = static_cast<int32_t>(static_cast<float>(width(t->box)) - doc.to_device(1.0f));
    EXPECT_EQ(celem_box::pair_advance(&doc, t, space), expected);
  }
}

// After a template, as after a character, a thin space moves what follows by
// its own width once.
TEST_F(row_spacing_rules, ThinSpaceCountsOnceAfterATemplateAsAfterACharacter) {
  for (int32_t type : {30, 33, 35, 39}) {
    SCOPED_TRACE(type);
    const std::string space = "\\SP(" + std::to_string(type) + ")";
    for (const char* before : {"\\C(b)", "\\T(17){\\B{\\C(2)}}"}) {
      SCOPED_TRACE(before);
      ceq* r = row(std::string("\\B{\\C(a)") + before + space + "\\C(c)}");
      ASSERT_NE(r, nullptr);
      ceq* left = nth(r, 1);
      ceq* sp = nth(r, 2);
      ceq* c = nth(r, 3);
      ASSERT_EQ(sp->kind, ceq_kind_space);
      const int32_t own = sp->box.right - sp->box.left;  // signed
      EXPECT_EQ(c->box.left - sp->box.left, own);
      EXPECT_EQ(sp->box.left - left->box.left, width(left->box));
    }
  }
}

// Characters beyond the code page (drawn from whichever face holds them) are
// ordinary characters: an operator between two of them, or between one and a
// letter, is spaced as between letters ("a+b"), where it touched them.
TEST_F(row_spacing_rules, AnOperatorBetweenCharactersBeyondTheCodePageIsSpacedAsBetweenLetters) {
  ceq* r = row("\\B{\\C(a)\\S(378)\\C(b)\\S(187)\\C(c)}");
  ASSERT_NE(r, nullptr);
  const std::vector<int32_t> letters = lefts(r);
  ASSERT_EQ(letters.size(), 5u);
  // Each gap around the operators is wider than the letter before it.
  for (size_t i = 0; i + 1 < letters.size(); ++i)
    EXPECT_GT(letters[i + 1] - letters[i], width(nth(r, static_cast<int>(i))->box)) << i;
  // As the MathML reader writes <mi>&#x531;</mi><mo>+</mo><mi>&#x532;</mi>.
  for (const char* text : {"\\B{\\u[,,,,,,,0,,](1329)\\S(378)\\u[,,,,,,,0,,](1330)\\S(187)\\u(1331)}",
                           "\\B{\\u(1329)\\S(378)\\C(b)\\S(187)\\u(1331)}",
                           "\\B{\\C(a)\\S(378)\\u(1330)\\S(187)\\C(c)}"}) {
    r = row(text);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(nth(r, 0)->subtype, text[4] == 'u' ? 5 : 0) << text;
    EXPECT_EQ(lefts(r), letters) << text;
  }
}

}  // namespace
}  // namespace vq::test
