// LaTeX as the reader imports it, laid out on the fake fonts (an em of 100
// units, a point of 10): the room around signs and operator names, quads,
// fraction sizes, displayed integrals, evaluation bars, fences and radicals
// come out as TeX sets them; a sum read from AsciiMath as from displayed LaTeX.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/tree/entry/conversion_entry_points.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "platform/fonts/fake_font_engine.h"
#include "platform/fonts/font_service.h"
#include "tests/layout/layout_fixture.h"
#include "tests/support/native_rows.h"

namespace vq::test {
namespace {

class latex_import_layout : public layout_test {
 protected:
  // The equation of a LaTeX text, laid out; null when it is not imported.
  ceq* import(const std::string& tex) {
    std::string native, wrapped;
    uint8_t direct = 0;
    if (!convert_latex_to_vqf(tex, native, ImportSettings{}, direct, wrapped)) return nullptr;
    return lay_out(native);
  }
  // The same of an AsciiMath text.
  ceq* import_asciimath(const std::string& text) {
    std::string native;
    if (!convert_asciimath_to_vqf(text, native, ImportSettings{})) return nullptr;
    return lay_out(native);
  }
  // The equation of a native text made the document's and laid out.
  ceq* lay_out(const std::string& native) {
    const std::string open = "\\CONTENT\n{\n";
    const size_t start = native.find(open);
    const size_t end = native.rfind("\n}");
    if (start == std::string::npos || end == std::string::npos || end < start + open.size()) return nullptr;
    ceq* root = read_content_row(native.substr(start + open.size(), end - start - open.size())).release();
    if (!root) return nullptr;
    delete_node_tree(doc.root);
    doc.set_root(root);
    doc.relayout_full(root);
    return root;
  }
  // A glyph of the one fake face, in thousandths of an em.
  void glyph(uint8_t code, const platform::fake_glyph& g) {
    face.glyphs[code] = g;
    platform::set_font_service_for_tests(
        std::make_unique<platform::fake_font_engine>(std::vector<platform::fake_face>{face}));
  }
  // Every node of the tree in document order.
  static void collect(ceq* node, std::vector<ceq*>& out) {
    for (; node; node = node->next) {
      out.push_back(node);
      collect(node->child, out);
    }
  }
  std::vector<ceq*> nodes() const {
    std::vector<ceq*> out;
    collect(doc.root, out);
    return out;
  }
  // The first node of a kind and subtype (-1: any) after `from` nodes of it.
  ceq* find(int32_t kind, int32_t subtype = -1, int from = 0) const {
    for (ceq* n : nodes()) {
      if (n->kind != kind || (subtype != -1 && n->subtype != subtype)) continue;
      if (from-- == 0) return n;
    }
    return nullptr;
  }
  // The plain character `value`, the `from`-th of them.
  ceq* character(uint8_t value, int from = 0) const {
    for (ceq* n : nodes()) {
      if (n->kind == ceq_kind_char && n->subtype == 0 && n->value == value && from-- == 0) return n;
    }
    return nullptr;
  }
  // A node's box in the root's frame.
  static myrect in_root(const ceq* n) {
    myrect r = n->box;
    for (const ceq* p = n->parent; p; p = p->parent) r.offset(p->box.left, p->box.top);
    return r;
  }
  // Its ink: the box's left and right, the extent's top and bottom.
  static myrect ink(const ceq* n) {
    myrect r = in_root(n);
    return myrect(r.left, r.top + n->extent.top, r.right, r.top + n->extent.bottom);
  }

  platform::fake_face face = platform::default_fake_face();

  void SetUp() override {
    layout_test::SetUp();
    // The fixture's own face: "M" an em wide, parentheses below the baseline.
    face.glyphs['M'] = platform::fake_glyph{1000, 0, 1000, 0, 700};
    face.glyphs['('] = platform::fake_glyph{300, 50, 250, -250, 950};
    face.glyphs[')'] = platform::fake_glyph{300, 50, 250, -250, 950};
  }
};

TEST_F(latex_import_layout, AnOperatorNameStandsAThinSpaceFromALeaningLetter) {
  // A letter whose ink leans 150 thousandths left of its origin, as a slanted capital does.
  glyph('A', {500, -150, 450, 0, 700});
  ASSERT_NE(import("$\\det A$"), nullptr);
  const ceq* t = character('t');
  const ceq* a = character('A');
  ASSERT_NE(t, nullptr);
  ASSERT_NE(a, nullptr);
  // A sixth of the em ("M", 100 wide) between the inks.
  EXPECT_GE(in_root(a).left - in_root(t).right, 16);
}

TEST_F(latex_import_layout, QuadsAreAnEmAndASignOfItsOperandHugsIt) {
  ASSERT_NE(import("$a\\quad b$"), nullptr);
  ASSERT_NE(character('b'), nullptr);
  EXPECT_EQ(in_root(character('b')).left - in_root(character('a')).right, 100);

  ASSERT_NE(import("$(-1)$"), nullptr);
  const ceq* minus = find(ceq_kind_char, 2);
  ASSERT_NE(minus, nullptr);
  // The glyphs' own room (10) alone, not a binary sign's quarter em.
  EXPECT_EQ(in_root(minus->next).left - in_root(minus).right, 10);

  // After a relation: the relation's third of an em before the sign, none after it.
  ASSERT_NE(import("$x = -y$"), nullptr);
  const ceq* sign = find(ceq_kind_char, 2, 1);
  ASSERT_NE(sign, nullptr);
  ASSERT_NE(sign->prev, nullptr);
  ASSERT_NE(sign->next, nullptr);
  EXPECT_EQ(in_root(sign).left - in_root(sign->prev).right, 43);
  EXPECT_EQ(in_root(sign->next).left - in_root(sign).right, 10);
}

TEST_F(latex_import_layout, NestedFractionsStopAtTheFirstScriptSize) {
  ASSERT_NE(import("\\[\\frac{1}{1+\\frac{1}{1+\\frac{1}{x}}}\\]"), nullptr);
  const ceq* x = character('x');
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->get_size_level(), 1);
}

TEST_F(latex_import_layout, ADisplayedIntegralIsTwiceTheSize) {
  // The integral's sign: a stretchy glyph or the integral symbol.
  auto sign = [this] {
    const ceq* glyph = find(ceq_kind_variable);
    return glyph ? glyph : find(ceq_kind_integral);
  };
  ASSERT_NE(import("\\[\\int f\\]"), nullptr);
  ASSERT_NE(sign(), nullptr);
  EXPECT_GE(sign()->box.height(), 199);
  ASSERT_NE(import("$\\int f$"), nullptr);
  ASSERT_NE(sign(), nullptr);
  EXPECT_LT(sign()->box.height(), 150);
}

TEST_F(latex_import_layout, AnEvaluationBarStandsBesideWhatItCloses) {
  ASSERT_NE(import("$f(x)\\Big|_{x=0}$"), nullptr);
  const ceq* bar = find(ceq_kind_variable, 22);
  const ceq* close = character(')');
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(close, nullptr);
  // The closing's own room (5) and the bar's gap (a quarter of the size), no
  // empty field before it.
  EXPECT_EQ(in_root(bar).left - in_root(close).right, 30);
}

TEST_F(latex_import_layout, DelimitersReachPastTallContent) {
  for (const char* tex : {"\\[\\left(\\frac{a}{b}\\right)\\]", "\\[\\left|\\sum_{i=1}^n x_i\\right|\\]",
                          "\\[\\left\\{\\frac{\\frac{a}{b}}{c}\\right\\}\\]"}) {
    SCOPED_TRACE(tex);
    ASSERT_NE(import(tex), nullptr);
    const ceq* fence = find(ceq_kind_template, 0);
    ASSERT_NE(fence, nullptr);
    const myrect content = ink(fence->child);
    for (const ceq* g = fence->child->next; g; g = g->next) {
      EXPECT_LE(in_root(g).top, content.top);
      EXPECT_GE(in_root(g).bottom, content.bottom);
    }
  }
}

TEST_F(latex_import_layout, AStrutMakesItsRowAndTheFencesRoundItTall) {
  ASSERT_NE(import("$\\left(x\\right)$"), nullptr);
  const ceq* plain = find(ceq_kind_template, 0);
  ASSERT_NE(plain, nullptr);
  const int32_t plain_height = in_root(plain->child->next).height();
  // The strut's height above the baseline, in hundredths of the em: held
  // within a tenth, the box of the nearest size level.
  for (const int32_t hundredths : {100, 120}) {
    const std::string tex = "$\\left(\\rule{0pt}{" + std::to_string(hundredths / 100.0).substr(0, 3) + "em}x\\right)$";
    SCOPED_TRACE(tex);
    ASSERT_NE(import(tex), nullptr);
    const ceq* fence = find(ceq_kind_template, 0);
    ASSERT_NE(fence, nullptr);
    const ceq* row = fence->child;
    EXPECT_NEAR(row->baseline, hundredths, hundredths / 10);
    const ceq* opening = row->next;
    EXPECT_LE(in_root(opening).top, in_root(row).top);
    EXPECT_GT(in_root(opening).height(), plain_height + 30);
  }
}

TEST_F(latex_import_layout, NestedRadicalsGrowAtBothEnds) {
  ASSERT_NE(import("$\\sqrt{1+\\sqrt{1+\\sqrt{x}}}$"), nullptr);
  // The inner signs come first in the tree's order, inside the outer radicands.
  const ceq* signs[] = {find(ceq_kind_variable, 0, 0), find(ceq_kind_variable, 0, 1), find(ceq_kind_variable, 0, 2)};
  for (const ceq* sign : signs) ASSERT_NE(sign, nullptr);
  // Each sign clears the one inside it by the least gap (a tenth of the size)
  // and a size step (a quarter) at both ends: nested signs differ by a size.
  for (int i = 0; i + 1 < 3; ++i) {
    EXPECT_GE(in_root(signs[i]).top - in_root(signs[i + 1]).top, 35) << i;
    EXPECT_GE(in_root(signs[i + 1]).bottom - in_root(signs[i]).bottom, 35) << i;
  }
}

TEST_F(latex_import_layout, AFractionInAFractionIsSetAtTeXsScriptSize) {
  ASSERT_NE(import("\\[\\frac{\\frac{a}{b}}{c}\\]"), nullptr);
  const ceq* a = character('a');
  const ceq* c = character('c');
  ASSERT_NE(a, nullptr);
  ASSERT_NE(c, nullptr);
  // Seven tenths of the 12 points the import writes text at (the editor's
  // script level would be half the document's size).
  EXPECT_FLOAT_EQ(doc.get_node_font_size(a), 8.4f);
  EXPECT_GT(doc.get_node_font_size(a), 0.5f * doc.get_node_font_size(c));
}

TEST_F(latex_import_layout, PunctuationAndDelimitedGroupsStandApart) {
  ASSERT_NE(import("$(x,y)$"), nullptr);
  ASSERT_NE(character(','), nullptr);
  ASSERT_NE(character('y'), nullptr);
  // A sixth of the em ("M", 100 wide) after the comma, in place of the
  // editor's wider room after punctuation.
  EXPECT_NEAR(in_root(character('y')).left - in_root(character(',')).right, 100.0 / 6, 1.0);

  ASSERT_NE(import("\\[\\begin{pmatrix}a\\\\c\\end{pmatrix}\\begin{pmatrix}x\\\\y\\end{pmatrix}\\]"), nullptr);
  const ceq* first = find(ceq_kind_template, 0, 0);
  const ceq* second = find(ceq_kind_template, 0, 1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  const ceq* closing = first->child->next->next;
  const ceq* opening = second->child->next;
  ASSERT_NE(closing, nullptr);
  ASSERT_NE(opening, nullptr);
  // TeX's thin space and its delimiters' outer sides: more than half an em.
  EXPECT_GE(in_root(opening).left - in_root(closing).right, 50);
}

}  // namespace
}  // namespace vq::test

namespace vq::test {
namespace {

TEST_F(latex_import_layout, AnAsciiMathSumSetsItsLimitsAndItsOperandAsDisplayedLatexDoes) {
  // The exponent of a letter alone: how far its top stands above the letter's.
  ASSERT_NE(import_asciimath("i^2"), nullptr);
  ASSERT_NE(character('2'), nullptr);
  const int32_t raise = in_root(character('i')).top - in_root(character('2')).top;
  // Where the limits and the operand's exponent of a displayed LaTeX sum stand.
  ASSERT_NE(import("\\[\\sum_{i=1}^n i^2\\]"), nullptr);
  const ceq* latex_n = character('n');
  const ceq* latex_2 = character('2');
  ASSERT_NE(latex_n, nullptr);
  ASSERT_NE(latex_2, nullptr);
  const auto corners = [](const myrect& r) { return std::vector<int32_t>{r.left, r.top, r.right, r.bottom}; };
  const std::vector<int32_t> latex_upper = corners(in_root(latex_n));
  const std::vector<int32_t> latex_exponent = corners(in_root(latex_2));

  ASSERT_NE(import_asciimath("sum_(i=1)^n i^2"), nullptr);
  const ceq* sign = find(ceq_kind_largeop);
  const ceq* upper = character('n');
  const ceq* operand = character('i');  // the operand comes first in the tree
  const ceq* lower = character('i', 1);
  const ceq* exponent = character('2');
  ASSERT_NE(sign, nullptr);
  ASSERT_NE(upper, nullptr);
  ASSERT_NE(lower, nullptr);
  ASSERT_NE(exponent, nullptr);
  // The limits above and below the sign, the operand's exponent as high over
  // its letter as alone.
  EXPECT_LE(in_root(upper).bottom, in_root(sign).top);
  EXPECT_GE(in_root(lower).top, in_root(sign).bottom);
  EXPECT_EQ(in_root(operand).top - in_root(exponent).top, raise);
  EXPECT_EQ(corners(in_root(upper)), latex_upper);
  EXPECT_EQ(corners(in_root(exponent)), latex_exponent);
}

}  // namespace
}  // namespace vq::test
